/*
 * Resolves the dialog's two button paths in Awake and, in Start, makes a tap on okBtn run
 * OnCloseBtnClick.
 */
#include "shell/templates/RateUsFeedbackTemplate.h"

#include "canvas/Button.h"
#include "engine/scene/TemplateFields.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace ProjectApp {

void RateUsFeedbackTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_closeBtnPath = fields.GetString("closeBtn", "");
    m_okBtnPath = fields.GetString("okBtn", "");
}

void RateUsFeedbackTemplate::Awake() {
    // closeBtn is filled before the base Awake runs, so the base class already finds it there.
    closeBtn = TemplateLink::Get<Canvas::Button>(*this, m_closeBtnPath);
    okBtn = TemplateLink::Get<Canvas::Button>(*this, m_okBtnPath);
    BaseDialog::Awake();
}

void RateUsFeedbackTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    if (Canvas::Button* button = okBtn.Get()) {
        // The listener holds a Ref and checks it on each tap, so a tap does nothing once Get gives
        // null.
        Engine::Ref<RateUsFeedbackTemplate> self(this);
        button->onClick.AddListener([self] {
            if (RateUsFeedbackTemplate* dialog = self.Get()) {
                dialog->OnCloseBtnClick();
            }
        });
    }
}

}  // namespace ProjectApp
