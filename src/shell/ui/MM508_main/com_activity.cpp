/*
 * Creates the entry and, on construction, binds its button and animation. Both have index 0 of
 * their own kind, but in kBoundMembers they are entries 0 and 1.
 */
#include "shell/ui/MM508_main/com_activity.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::MM508_main {

std::unique_ptr<com_activity> com_activity::CreateInstance() {
    return Toolkit::CreateAs<com_activity>("MM508_main", "com_activity");
}

void com_activity::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_activity = bind.ChildAt<UI::MM508_main::btn_activity>(0);
    t0 = bind.TransitionAt(1);
}

}  // namespace UI::MM508_main
