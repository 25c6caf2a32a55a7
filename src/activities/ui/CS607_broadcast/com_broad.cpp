/*
 * Creates the ticker's strip and caches its two text lines and its opening and closing
 * transitions, which the ticker screen then copies.
 */
#include "activities/ui/CS607_broadcast/com_broad.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::CS607_broadcast {

std::unique_ptr<com_broad> com_broad::CreateInstance() {
    return Toolkit::CreateAs<com_broad>("CS607_broadcast", "com_broad");
}

void com_broad::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_broadcast1 = bind.ChildAt<Toolkit::TextField>(0);
    text_broadcast2 = bind.ChildAt<Toolkit::TextField>(1);
    // Indexes run on through the whole table, so the transitions are 2 and 3 here though
    // kBoundMembers numbers them 0 and 1.
    tra_broadcastOpen = bind.TransitionAt(2);
    tra_broadcastClose = bind.TransitionAt(3);
}

}  // namespace UI::CS607_broadcast
