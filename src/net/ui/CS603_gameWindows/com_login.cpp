/*
 * Creates the login window from its package item and resolves its three buttons when it is
 * constructed; click handling is not wired here.
 */
#include "net/ui/CS603_gameWindows/com_login.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS603_gameWindows {

std::unique_ptr<com_login> com_login::CreateInstance() {
    return Toolkit::CreateAs<com_login>("CS603_gameWindows", "com_login");
}

void com_login::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_facebookLogin = bind.ChildAt<Toolkit::Button>(0);
    btn_googleLogin = bind.ChildAt<Toolkit::Button>(1);
    // Entry 2 is child 8, not 7: the table skips a child, so positions cannot be counted on from
    // the previous button.
    btn_close = bind.ChildAt<Toolkit::Button>(2);
}

}  // namespace UI::CS603_gameWindows
