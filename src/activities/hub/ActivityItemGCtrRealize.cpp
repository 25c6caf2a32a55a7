/*
 * Takes the child widgets of a bound hub row into the base class's fields and connects the go
 * button to the base's click handler.
 */
#include "activities/hub/ActivityItemGCtrRealize.h"

#include "activities/ui/CS606_sprintActivity/com_box.h"
#include "toolkit/Button.h"

namespace ProjectApp {

void ActivityItemGCtrRealize::OnBind() {
    if (ui == nullptr) {
        return;
    }
    text_acitivityIntroduce = ui->text_acitivityIntroduce;
    text_downTime = ui->text_downTime;
    btn_letGo = ui->btn_letGo;
    // The icon loader sits inside the nested com_box; without that frame it stays null and
    // OnFreshView skips the icon.
    gld_activityIcon = ui->com_box != nullptr ? ui->com_box->gld_activityIcon : nullptr;
    if (btn_letGo != nullptr) {
        btn_letGo->OnClick().Add(
            Toolkit::EventListener::Handler::Of<&ActivityItemGCtrRealize::OnLetGoClick>(this));
    }
}

}  // namespace ProjectApp
