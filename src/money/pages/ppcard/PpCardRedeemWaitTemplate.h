#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "engine/scene/Ref.h"
#include "money/pages/ppcard/BasePpCardDialog.h"

namespace Canvas {
class Button;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// Out of stock for today: counts down to the server's next midnight.
class PpCardRedeemWaitTemplate : public BasePpCardDialog {
  public:
    Engine::Ref<Canvas::Button> okBtn;
    Engine::Ref<Canvas::Text> timeText;
    Engine::Ref<Canvas::Text> titleText;
    Engine::Ref<Canvas::Text> descText;
    Engine::Ref<Canvas::Text> okLabel;

    // The time from `now` to the midnight after its date, as "hh:mm:ss".
    static std::string TimeLeftText(QuorelCore::DateTime now);

    // "okBtn", "timeText", "titleText", "descText", "okLabel": paths below the page.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Mm::Scripts::UI::PpCard
