#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "money/pages/GiftsSwitchComponent.h"

namespace Canvas {
class Button;
}  // namespace Canvas

namespace Mm::Scripts::UI::GamePlay::Main {

// The lobby's way into the cash-out pages, shown while the gift switch is on.
class MainPpRedeemEntryButton : public GiftsSwitchComponent {
  public:
    Engine::Ref<Canvas::Button> entryBtn;

    // "entryBtn": the button's path below the object ("." for the object itself).
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    std::string m_entryBtnPath;
};

}  // namespace Mm::Scripts::UI::GamePlay::Main
