/*
 * Creates the activity hub's screen and caches its close button and activity list.
 */
#include "activities/ui/CS606_sprintActivity/com_sprintActivity.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS606_sprintActivity {

std::unique_ptr<com_sprintActivity> com_sprintActivity::CreateInstance() {
    return Toolkit::CreateAs<com_sprintActivity>("CS606_sprintActivity", "com_sprintActivity");
}

void com_sprintActivity::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Both pointers are null until this hook has run, so nothing may use them before construction
    // is done.
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    list_activity = bind.ChildAt<Toolkit::List>(1);
}

}  // namespace UI::CS606_sprintActivity
