/*
 * Creates the wait screen from its package item and fills its image and transition pointers during
 * construction; both are null until then.
 */
#include "net/ui/CS603_gameWindows/com_gameLoading.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::CS603_gameWindows {

std::unique_ptr<com_gameLoading> com_gameLoading::CreateInstance() {
    return Toolkit::CreateAs<com_gameLoading>("CS603_gameWindows", "com_gameLoading");
}

void com_gameLoading::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    img_loading = bind.ChildAt<Toolkit::Image>(0);
    // Entry 1 of the table, which is transition 0 of the component: children and transitions are
    // numbered apart.
    tra_loading = bind.TransitionAt(1);
}

}  // namespace UI::CS603_gameWindows
