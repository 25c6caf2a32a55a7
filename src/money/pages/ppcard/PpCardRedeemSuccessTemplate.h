#pragma once

#include "engine/scene/Ref.h"
#include "money/pages/ppcard/BasePpCardDialog.h"

namespace Canvas {
class Button;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// Tells the player the card is ordered.
class PpCardRedeemSuccessTemplate : public BasePpCardDialog {
  public:
    Engine::Ref<Canvas::Button> okBtn;
    Engine::Ref<Canvas::Text> descText;
    Engine::Ref<Canvas::Text> okLabel;

    // "okBtn", "descText", "okLabel": paths below the page.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
};

}  // namespace Mm::Scripts::UI::PpCard
