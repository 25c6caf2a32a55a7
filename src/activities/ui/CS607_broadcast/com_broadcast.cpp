/*
 * Builds the ticker component by package and asset name, then fills its one child pointer when
 * construction finishes.
 */
#include "activities/ui/CS607_broadcast/com_broadcast.h"

#include "activities/ui/CS607_broadcast/com_broad.h"
#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS607_broadcast {

std::unique_ptr<com_broadcast> com_broadcast::CreateInstance() {
    return Toolkit::CreateAs<com_broadcast>("CS607_broadcast", "com_broadcast");
}

void com_broadcast::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The 0 is a position in kBoundMembers, so the two must change together.
    com_broad = bind.ChildAt<UI::CS607_broadcast::com_broad>(0);
}

}  // namespace UI::CS607_broadcast
