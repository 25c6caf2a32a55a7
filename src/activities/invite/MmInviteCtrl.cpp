/*
 * Links the invite page with the server through messages only, keeping no page pointer.
 * fetchInviteInfo sends a request and at once dispatches what the login already gave; the friend
 * figures follow when S2C_info arrives. doBeInvite sends a code, and its answer comes back as a
 * yes or no status.
 */
#include "activities/invite/MmInviteCtrl.h"

#include <vector>

#include "activities/invite/InviteConfigData.h"
#include "activities/invite/InviteInfoData.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/model/MmGlobalCtrl.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/C2S_invited.h"
#include "net/protocol/Conf.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_invited.h"

namespace ProjectApp {

void MmInviteCtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&MmInviteCtrl::On_S2C_info>(net, "S2C_info", this);
    listeners.Add<&MmInviteCtrl::On_S2C_invited>(net, "S2C_invited", this);
}

bool MmInviteCtrl::isInvited() const {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    const Protocol::Personal* personal = global != nullptr ? global->personal() : nullptr;
    // Unknown counts as invited, and so only a present profile with a flag other than 1 gives
    // false.
    return personal == nullptr || personal->invited == 1;
}

// The link stays empty: the page has no link of its own to show.
void MmInviteCtrl::fetchInviteInfo() {
    Protocol::C2S_info request;
    request.data.fields = std::vector<std::string>{"invite"};
    request.Send();
    InviteConfigData config;
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    // Without the global controller the config still goes out, holding its default values, so the
    // page gets its message either way.
    if (global != nullptr) {
        config.inviteCode = global->inviteCode();
        const Protocol::Conf* conf = global->Conf();
        if (conf != nullptr && conf->invite != nullptr) {
            config.beInvitedReward = conf->invite->credit;
            config.inviteReward = conf->invite->invited_credit;
        }
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_InviteConfig, QuorelCore::Payload(config));
}

void MmInviteCtrl::doBeInvite(const std::string& code) {
    Protocol::C2S_invited request;
    // No check is made here; an empty code would be sent too.
    request.data.code = code;
    request.Send();
}

void MmInviteCtrl::On_S2C_info(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_info*>(&message);
    // An answer with an error or without the invite part is dropped, and no info message is
    // dispatched for it.
    if (reply == nullptr || !reply->err.empty() || !reply->data || !reply->data->invite) {
        return;
    }
    const InviteInfoData info{reply->data->invite->count, reply->data->invite->credit};
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_InviteInfo, QuorelCore::Payload(info));
}

void MmInviteCtrl::On_S2C_invited(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_invited*>(&message);
    // Acceptance rests on the returned flag being exactly 1, not on the credit. A refusal, missing
    // data or a flag of 0 is dispatched as false, so the page hears of failures as well.
    const bool accepted =
        reply != nullptr && reply->err.empty() && reply->data && reply->data->invited == 1;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_BeInviteStatus, QuorelCore::Payload(accepted));
}

}  // namespace ProjectApp
