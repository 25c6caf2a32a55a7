/*
 * Builds a friends-list row as its own class and fills its four member pointers from kBoundMembers
 * while the row is constructed.
 */
#include "money/binders/CS610_paypalTrial/com_friendItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS610_paypalTrial {

std::unique_ptr<com_friendItem> com_friendItem::CreateInstance() {
    return Toolkit::CreateAs<com_friendItem>("CS610_paypalTrial", "com_friendItem");
}

void com_friendItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The arguments are places in kBoundMembers, so the controller takes place 0 and the children
    // follow from 1.
    cont_invit = bind.ControllerAt(0);
    text_userName = bind.ChildAt<Toolkit::TextField>(1);
    btn_Inviting = bind.ChildAt<Toolkit::Button>(2);
    gld_usericon = bind.ChildAt<Toolkit::Loader>(3);
}

}  // namespace UI::CS610_paypalTrial
