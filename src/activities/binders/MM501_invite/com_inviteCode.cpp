/*
 * Creates the invitation code part and binds its copy button and code text after the base
 * construction step.
 */
#include "activities/binders/MM501_invite/com_inviteCode.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM501_invite {

std::unique_ptr<com_inviteCode> com_inviteCode::CreateInstance() {
    return Toolkit::CreateAs<com_inviteCode>("MM501_invite", "com_inviteCode");
}

void com_inviteCode::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions 0 and 1 follow the order of kBoundMembers, so reordering that table means
    // renumbering here.
    btn_copy = bind.ChildAt<Toolkit::Button>(0);
    text_invitationCode = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM501_invite
