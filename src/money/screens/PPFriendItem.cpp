#include "money/screens/PPFriendItem.h"

#include "money/screens/PPRedeemSlotIcon.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

void PPFriendItem::SetFriend(const Protocol::FriendItem& item) {
    if (ui == nullptr) {
        return;
    }
    if (ui->tv_name != nullptr) {
        ui->tv_name->SetText(item.nick.value_or(""));
    }
    PPRedeemSlotIcon::Show(ui->icon, item.icon.value_or(""));
    // A cell may come back from the list's pool with an empty slot's tap on its hidden button.
    if (ui->btn_invite != nullptr) {
        ui->btn_invite->OnClick().Clear();
    }
    if (ui->cont_player != nullptr) {
        ui->cont_player->SetSelectedIndex(UI::CS613_pp_redeem::com_player::invited);
    }
}

}  // namespace ProjectApp
