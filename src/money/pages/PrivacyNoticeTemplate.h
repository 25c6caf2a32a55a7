#pragma once

#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace Canvas {
class Button;
}  // namespace Canvas

namespace Mm::Scripts::UI::Others {

// Asks the player to agree to the privacy policy before the card road goes on.
class PrivacyNoticeTemplate : public QuorelCore::BaseDialog {
  public:
    Engine::Ref<Canvas::Button> privacyPolicyBtn;
    Engine::Ref<Canvas::Button> leftBtn;
    Engine::Ref<Canvas::Button> rightBtn;

    // "closeBtn", "privacyPolicyBtn", "leftBtn", "rightBtn": paths below the page.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

    void OnPrivacyPolicyClick();
    void OnAgreeClick();

  private:
    ProjectApp::PageParts m_parts;
};

}  // namespace Mm::Scripts::UI::Others
