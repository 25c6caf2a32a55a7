/*
 * Creates the share link part and binds its copy button and link text during construction.
 */
#include "activities/binders/MM501_invite/com_inviteLink.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM501_invite {

std::unique_ptr<com_inviteLink> com_inviteLink::CreateInstance() {
    return Toolkit::CreateAs<com_inviteLink>("MM501_invite", "com_inviteLink");
}

void com_inviteLink::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions trail the child indices by one: btn_copy is entry 0 and child 1,
    // text_invitationLink entry 1 and child 2.
    btn_copy = bind.ChildAt<Toolkit::Button>(0);
    text_invitationLink = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM501_invite
