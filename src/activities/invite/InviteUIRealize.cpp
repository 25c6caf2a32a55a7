/*
 * Copies the package's child controls into the pointers that InviteUI works with, then fills the
 * reward texts once.
 */
#include "activities/invite/InviteUIRealize.h"

#include <stdexcept>

#include "activities/binders/MM501_invite/com_invite.h"
#include "activities/binders/MM501_invite/com_inviteCode.h"
#include "activities/binders/MM501_invite/com_inviteLink.h"
#include "activities/binders/MM501_invite/com_invitedReward.h"

namespace ProjectApp {

void InviteUIRealize::OnBind() {
    com_invite = dynamic_cast<UI::MM501_invite::com_invite*>(baseUI);
    // A wrong component stops the binding here, before any child is read through a null pointer.
    if (com_invite == nullptr) {
        throw std::runtime_error("[InviteUI]The bound component is not a com_invite");
    }
    cont_status = com_invite->cont_status;
    btn_invitationCode = com_invite->btn_invitationCode;
    btn_invitationLink = com_invite->btn_invitationLink;
    // The code and link texts sit inside their buttons, so those children are followed without a
    // test and must exist in the package.
    text_invitationCode = com_invite->btn_invitationCode->text_invitationCode;
    text_invitationLink = com_invite->btn_invitationLink->text_invitationLink;
    text_info = com_invite->text_info;
    btn_shareInvited = com_invite->btn_shareInvited;
    btn_contactUs = com_invite->btn_contactUs;
    UI::MM501_invite::com_invitedReward* reward = com_invite->com_invitedReward;
    input_inviteCode = reward->input_inviteCode;
    btn_beinvited = reward->btn_get;
    com_error = reward->com_error;
    // The friend's reward appears in two places, one in the reward part and one on the screen
    // itself.
    SetRewardVariables(com_invite->text_inviteReward, reward->text_beInvited1,
                       com_invite->text_beInvited2);
}

}  // namespace ProjectApp
