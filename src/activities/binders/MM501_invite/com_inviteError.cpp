/*
 * Creates the error line and binds its one text field.
 */
#include "activities/binders/MM501_invite/com_inviteError.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM501_invite {

std::unique_ptr<com_inviteError> com_inviteError::CreateInstance() {
    return Toolkit::CreateAs<com_inviteError>("MM501_invite", "com_inviteError");
}

void com_inviteError::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 and child index 0 coincide here, but the argument is still the table position.
    text_error = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM501_invite
