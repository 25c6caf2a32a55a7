/*
 * Creates the profile and, on construction, binds its two buttons and three lists. The numbers are
 * positions in kBoundMembers, not child positions: list_support is entry 4 and child 11, so a
 * changed layout touches only the table.
 */
#include "shell/ui/MM503_profile/com_profile.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM503_profile {

std::unique_ptr<com_profile> com_profile::CreateInstance() {
    return Toolkit::CreateAs<com_profile>("MM503_profile", "com_profile");
}

void com_profile::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_login = bind.ChildAt<Toolkit::Button>(0);
    btn_logout = bind.ChildAt<Toolkit::Button>(1);
    list_user = bind.ChildAt<Toolkit::List>(2);
    list_news = bind.ChildAt<Toolkit::List>(3);
    list_support = bind.ChildAt<Toolkit::List>(4);
}

}  // namespace UI::MM503_profile
