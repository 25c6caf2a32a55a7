/*
 * Builds the friends screen as its own class and fills its controller, close button, text and list
 * from kBoundMembers in the construction hook.
 */
#include "money/binders/CS610_paypalTrial/com_paypalTrialFriends.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS610_paypalTrial {

std::unique_ptr<com_paypalTrialFriends> com_paypalTrialFriends::CreateInstance() {
    return Toolkit::CreateAs<com_paypalTrialFriends>("CS610_paypalTrial", "com_paypalTrialFriends");
}

void com_paypalTrialFriends::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_invit = bind.ControllerAt(0);
    btn_close = bind.ChildAt<Toolkit::Button>(1);
    text_cardName = bind.ChildAt<Toolkit::TextField>(2);
    // Only the list itself is bound here; a com_friendItem row binds its own members in its own
    // hook.
    list_friends = bind.ChildAt<Toolkit::List>(3);
}

}  // namespace UI::CS610_paypalTrial
