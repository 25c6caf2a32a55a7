/*
 * Turns the template's paths into button references in Awake and makes okBtn close the dialog
 * through OnCloseBtnClick in Start.
 */
#include "money/pages/RedeemSuccessTemplate.h"

#include "canvas/Button.h"

namespace ProjectApp {

void RedeemSuccessTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"closeBtn", "okBtn"});
}

void RedeemSuccessTemplate::Awake() {
    closeBtn = m_parts.Get<Canvas::Button>(*this, "closeBtn");
    okBtn = m_parts.Get<Canvas::Button>(*this, "okBtn");
    // closeBtn belongs to the base class and is filled before the base Awake runs.
    BaseDialog::Awake();
}

void RedeemSuccessTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    // A dialog without an okBtn still gets the base set-up and its background; only this listener
    // is left out.
    if (Canvas::Button* button = okBtn.Get()) {
        Engine::Ref<RedeemSuccessTemplate> self(this);
        button->onClick.AddListener([self] {
            if (RedeemSuccessTemplate* dialog = self.Get()) {
                dialog->OnCloseBtnClick();
            }
        });
    }
}

}  // namespace ProjectApp
