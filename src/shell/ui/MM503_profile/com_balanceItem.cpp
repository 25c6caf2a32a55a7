/*
 * Creates a row and, on construction, binds its state controller and four texts. The numbers count
 * entries of kBoundMembers, where the controller comes first, so text_time is entry 1 although it
 * is child 0 of the component.
 */
#include "shell/ui/MM503_profile/com_balanceItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM503_profile {

std::unique_ptr<com_balanceItem> com_balanceItem::CreateInstance() {
    return Toolkit::CreateAs<com_balanceItem>("MM503_profile", "com_balanceItem");
}

void com_balanceItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_showStatus = bind.ControllerAt(0);
    text_time = bind.ChildAt<Toolkit::TextField>(1);
    text_from = bind.ChildAt<Toolkit::TextField>(2);
    text_change = bind.ChildAt<Toolkit::TextField>(3);
    text_amount = bind.ChildAt<Toolkit::TextField>(4);
}

}  // namespace UI::MM503_profile
