/*
 * Copies the bound item's child pointers into the fields the base class paints through.
 */
#include "activities/wakeup/WakeUpItemGCtrlRealize.h"

namespace ProjectApp {

void WakeUpItemGCtrlRealize::OnBind() {
    if (ui == nullptr) {
        return;
    }
    text_playerName = ui->text_playerName;
    text_total = ui->text_total;
    text_pending = ui->text_pending;
    gld_head = ui->gld_head;
}

}  // namespace ProjectApp
