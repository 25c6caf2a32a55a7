/*
 * Fills a friend-list cell that invites and answers its tap. SetSlot stores the slot's type and
 * the joined-friend count, and OnInviteClick later uses both to choose between opening the
 * invitation screen at once and showing a tip first.
 */
#include "money/screens/PPRobotItem.h"

#include <functional>
#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "money/model/MMGlobal.h"
#include "money/screens/PPRedeemSlotIcon.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"

namespace ProjectApp {
namespace {

void OpenInvite() {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenInviteUI);
}

}  // namespace

void PPRobotItem::SetSlot(const Protocol::FriendItem& item, std::size_t friendCount) {
    type = item.type;
    m_friendCount = friendCount;
    if (ui == nullptr) {
        return;
    }
    if (ui->cont_player != nullptr) {
        ui->cont_player->SetSelectedIndex(UI::CS613_pp_redeem::com_player::invite);
    }
    const bool inviting = type == Protocol::SpecCoinRedeenItemType::preFriend;
    if (ui->tv_name != nullptr) {
        ui->tv_name->SetText(inviting ? item.nick.value_or("") : std::string(EmptyName));
    }
    PPRedeemSlotIcon::Show(ui->icon, inviting ? item.icon.value_or("") : std::string());
    if (ui->btn_invite == nullptr) {
        return;
    }
    if (inviting && ui->btn_invite->tv != nullptr) {
        ui->btn_invite->tv->SetText(std::string(InvitingLabel));
    }
    // Pooled cells may bring a handler from an earlier item. The new one captures this item, so
    // the item has to live as long as the cell can be tapped.
    ui->btn_invite->OnClick().Clear();
    ui->btn_invite->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { OnInviteClick(); }));
}

// An invited friend's slot with 1 joined friend shows "Need 4" and opens the invitation screen 2
// seconds later. With 3 joined friends, or on an empty slot, it opens at once. The tip path is
// reached with a count of at most 2, so the number shown is never below 3.
void PPRobotItem::OnInviteClick() {
    if (type != Protocol::SpecCoinRedeenItemType::preFriend || m_friendCount > FriendsForTip) {
        OpenInvite();
        return;
    }
    MMGlobal::ShowTips("Need " + std::to_string(FriendsToRedeem - static_cast<int>(m_friendCount)) +
                       " Friend to redeem $1");
    // The timer outlives the slot; it only opens the invitation screen.
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
        timer->AddTimer(InviteDelaySeconds, [](QuorelCore::TimerTask&) { OpenInvite(); });
    } else {
        OpenInvite();
    }
}

}  // namespace ProjectApp
