/*
 * Shows a countdown to the next midnight of the server's clock, with a translated message and a
 * button that closes the page. Awake resolves the parts, Start wires the button and sets the fixed
 * texts, and Update rewrites the remaining time on each call.
 */
#include "money/pages/ppcard/PpCardRedeemWaitTemplate.h"

#include <chrono>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/time/DateTimeMgr.h"
#include "money/common/MmLanguageKey.h"
#include "money/translate/TranslatorTools.h"
#include "util/text/TextFormat.h"

namespace Mm::Scripts::UI::PpCard {

// Cuts now down to the start of its day, adds one day and takes the difference, with any fraction
// of a second dropped. At 21:30:15 the result is 02:29:45; at exactly midnight it is 24:00:00,
// because the next midnight is then a full day away.
std::string PpCardRedeemWaitTemplate::TimeLeftText(QuorelCore::DateTime now) {
    using namespace std::chrono;
    const auto left = floor<seconds>(floor<days>(now) + days(1) - now);
    const hh_mm_ss<seconds> parts(left);
    return QuorelCore::TextFormat::Of("{0:00}:{1:00}:{2:00}", parts.hours().count(),
                                      parts.minutes().count(), parts.seconds().count());
}

void PpCardRedeemWaitTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    BasePpCardDialog::ApplyTemplateFields(fields);
    parts.Read(fields, {"okBtn", "timeText", "titleText", "descText", "okLabel"});
}

void PpCardRedeemWaitTemplate::Awake() {
    okBtn = parts.Get<Canvas::Button>(*this, "okBtn");
    timeText = parts.Get<Canvas::Text>(*this, "timeText");
    titleText = parts.Get<Canvas::Text>(*this, "titleText");
    descText = parts.Get<Canvas::Text>(*this, "descText");
    okLabel = parts.Get<Canvas::Text>(*this, "okLabel");
    BasePpCardDialog::Awake();
}

void PpCardRedeemWaitTemplate::Start() {
    BasePpCardDialog::Start();
    if (Canvas::Button* button = okBtn.Get()) {
        // The listener holds a Ref instead of a raw this and looks it up on each click, so a click
        // does nothing once the page no longer resolves.
        Engine::Ref<PpCardRedeemWaitTemplate> self(this);
        button->onClick.AddListener([self] {
            if (PpCardRedeemWaitTemplate* page = self.Get()) {
                page->OnCloseBtnClick();
            }
        });
    }
    if (Canvas::Text* text = descText.Get()) {
        TranslatorTools::Translate(
            *text, MmLanguageKey::This_gift_is_out_of_stock_today__please_come_earlier_tomorrow_);
    }
    if (Canvas::Text* text = okLabel.Get()) {
        TranslatorTools::Translate(*text, MmLanguageKey::Ok);
    }
}

void PpCardRedeemWaitTemplate::Update() {
    Canvas::Text* text = timeText.Get();
    const QuorelCore::DateTimeMgr* clock = QuorelCore::DateTimeMgr::Instance();
    // With no label or no clock this frame is skipped and the text keeps its last value.
    if (text != nullptr && clock != nullptr) {
        text->text = TimeLeftText(clock->GetServerCurrDateTime());
    }
}

}  // namespace Mm::Scripts::UI::PpCard
