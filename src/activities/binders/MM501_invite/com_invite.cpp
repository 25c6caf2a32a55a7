/*
 * Creates the invitation screen and binds its status controller, texts, buttons and nested parts
 * by position in kBoundMembers.
 */
#include "activities/binders/MM501_invite/com_invite.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM501_invite {

std::unique_ptr<com_invite> com_invite::CreateInstance() {
    return Toolkit::CreateAs<com_invite>("MM501_invite", "com_invite");
}

void com_invite::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_status = bind.ControllerAt(0);
    // From here on the child index is one more than the position: btn_wakeUp is entry 1 and child
    // 2, btn_contactUs entry 9 and child 10.
    btn_wakeUp = bind.ChildAt<Toolkit::Component>(1);
    btn_invitationCode = bind.ChildAt<UI::MM501_invite::com_inviteCode>(2);
    btn_invitationLink = bind.ChildAt<UI::MM501_invite::com_inviteLink>(3);
    text_inviteReward = bind.ChildAt<Toolkit::TextField>(4);
    text_beInvited2 = bind.ChildAt<Toolkit::TextField>(5);
    text_info = bind.ChildAt<Toolkit::TextField>(6);
    btn_shareInvited = bind.ChildAt<Toolkit::Button>(7);
    // The type needs its full name, since com_invitedReward alone names the data member in this
    // scope.
    com_invitedReward = bind.ChildAt<UI::MM501_invite::com_invitedReward>(8);
    btn_contactUs = bind.ChildAt<Toolkit::Button>(9);
}

}  // namespace UI::MM501_invite
