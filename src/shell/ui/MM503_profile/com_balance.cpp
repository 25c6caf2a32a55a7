/*
 * Creates the window and binds its list on construction. ChildAt takes a position in
 * kBoundMembers: entry 0 here leads to child 2 of the component.
 */
#include "shell/ui/MM503_profile/com_balance.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM503_profile {

std::unique_ptr<com_balance> com_balance::CreateInstance() {
    return Toolkit::CreateAs<com_balance>("MM503_profile", "com_balance");
}

void com_balance::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    list_balanceList = bind.ChildAt<Toolkit::List>(0);
}

}  // namespace UI::MM503_profile
