/*
 * Finds the card controller and the close button before the base dialog wakes, then shows the
 * background once the base dialog has started.
 */
#include "money/pages/ppcard/BasePpCardDialog.h"

#include "canvas/Button.h"

namespace Mm::Scripts::UI::PpCard {

void BasePpCardDialog::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    parts.Read(fields, {"closeBtn"});
}

void BasePpCardDialog::Awake() {
    ppCardCtrl = m_ctrl.Find();
    closeBtn = parts.Get<Canvas::Button>(*this, "closeBtn");
    BaseDialog::Awake();
}

void BasePpCardDialog::Start() {
    BaseDialog::Start();
    ShowBg();
}

}  // namespace Mm::Scripts::UI::PpCard
