/*
 * Creates the code entry part and binds its nested error line, reward button, label and input
 * field.
 */
#include "activities/binders/MM501_invite/com_invitedReward.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace UI::MM501_invite {

std::unique_ptr<com_invitedReward> com_invitedReward::CreateInstance() {
    return Toolkit::CreateAs<com_invitedReward>("MM501_invite", "com_invitedReward");
}

void com_invitedReward::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    com_error = bind.ChildAt<UI::MM501_invite::com_inviteError>(0);
    btn_get = bind.ChildAt<Toolkit::Button>(1);
    text_beInvited1 = bind.ChildAt<Toolkit::TextField>(2);
    // The template type has to fit the kind in the table: entry 3 is child 4, declared as Input
    // rather than Text.
    input_inviteCode = bind.ChildAt<Toolkit::TextInput>(3);
}

}  // namespace UI::MM501_invite
