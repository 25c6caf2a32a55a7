/*
 * Builds the event entry through the factory and, once it is constructed, fills its member
 * pointers from the kBoundMembers table.
 */
#include "shell/ui/MM101_basicInfo/com_activity.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Component.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::MM101_basicInfo {

std::unique_ptr<com_activity> com_activity::CreateInstance() {
    return Toolkit::CreateAs<com_activity>("MM101_basicInfo", "com_activity");
}

void com_activity::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_activity = bind.ChildAt<Toolkit::Component>(0);
    particlePos = bind.ChildAt<Toolkit::Graph>(1);
    // The argument is the position in kBoundMembers: entry 2 describes transition 0 of the
    // component.
    t0 = bind.TransitionAt(2);
}

}  // namespace UI::MM101_basicInfo
