/*
 * Switches one star's look and forwards its taps, doing neither when the cell is not a star.
 */
#include "shell/rating/StarGCtrl.h"

#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

void StarGCtrl::SetStatus(int32_t page) {
    if (ui != nullptr) {
        ui->cont_starStatus->SetSelectedIndex(page);
    }
}

void StarGCtrl::OnBind() {
    if (ui == nullptr) {
        return;
    }
    ui->OnClick().Add(std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
        // Callback and index are read at tap time, so they can be assigned after binding.
        if (onClick) {
            onClick(Index);
        }
    }));
}

}  // namespace ProjectApp
