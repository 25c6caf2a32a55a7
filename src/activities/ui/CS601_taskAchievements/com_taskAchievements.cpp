/*
 * Creates the task list screen from its package and, once constructed, points its fields at the
 * close button and the section list.
 */
#include "activities/ui/CS601_taskAchievements/com_taskAchievements.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS601_taskAchievements {

std::unique_ptr<com_taskAchievements> com_taskAchievements::CreateInstance() {
    return Toolkit::CreateAs<com_taskAchievements>("CS601_taskAchievements",
                                                   "com_taskAchievements");
}

void com_taskAchievements::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The index counts kBoundMembers entries from 0; the 1 inside that entry is a separate number.
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    list_taskTreeList = bind.ChildAt<Toolkit::List>(1);
}

}  // namespace UI::CS601_taskAchievements
