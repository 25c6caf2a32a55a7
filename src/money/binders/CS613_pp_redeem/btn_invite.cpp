/*
 * Builds a slot's invite button as its own class and binds its label in the construction hook.
 */
#include "money/binders/CS613_pp_redeem/btn_invite.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<btn_invite> btn_invite::CreateInstance() {
    return Toolkit::CreateAs<btn_invite>("CS613_pp_redeem", "btn_invite");
}

void btn_invite::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Place 0 in the table holds the label, which is child 1 of the button.
    tv = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::CS613_pp_redeem
