/*
 * Tells the player that the order went through and closes the page on the ok button. The fields
 * give the paths, Awake resolves them, and Start wires the click and translates the texts, so it
 * relies on Awake having run.
 */
#include "money/pages/ppcard/PpCardRedeemSuccessTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "money/common/MmLanguageKey.h"
#include "money/translate/TranslatorTools.h"

namespace Mm::Scripts::UI::PpCard {

void PpCardRedeemSuccessTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    // The base reads "closeBtn" into the same parts object that the page's own names go into.
    BasePpCardDialog::ApplyTemplateFields(fields);
    parts.Read(fields, {"okBtn", "descText", "okLabel"});
}

void PpCardRedeemSuccessTemplate::Awake() {
    okBtn = parts.Get<Canvas::Button>(*this, "okBtn");
    descText = parts.Get<Canvas::Text>(*this, "descText");
    okLabel = parts.Get<Canvas::Text>(*this, "okLabel");
    BasePpCardDialog::Awake();
}

void PpCardRedeemSuccessTemplate::Start() {
    BasePpCardDialog::Start();
    if (Canvas::Button* button = okBtn.Get()) {
        // Captured as a Ref and checked at the click, so a page that is gone by then is not
        // called.
        Engine::Ref<PpCardRedeemSuccessTemplate> self(this);
        button->onClick.AddListener([self] {
            if (PpCardRedeemSuccessTemplate* page = self.Get()) {
                page->OnCloseBtnClick();
            }
        });
    }
    if (Canvas::Text* text = descText.Get()) {
        TranslatorTools::Translate(
            *text,
            MmLanguageKey::
                Ordered_successfully__The_gift_will_be_delivered_to_you_in_7_15_working_days_);
    }
    if (Canvas::Text* text = okLabel.Get()) {
        TranslatorTools::Translate(*text, MmLanguageKey::Ok);
    }
}

}  // namespace Mm::Scripts::UI::PpCard
