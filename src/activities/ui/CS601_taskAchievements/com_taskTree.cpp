/*
 * Creates the section for one kind of task and caches its title and task list.
 */
#include "activities/ui/CS601_taskAchievements/com_taskTree.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS601_taskAchievements {

std::unique_ptr<com_taskTree> com_taskTree::CreateInstance() {
    return Toolkit::CreateAs<com_taskTree>("CS601_taskAchievements", "com_taskTree");
}

void com_taskTree::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The type asked for matches the entry's kind in kBoundMembers: Text here, List below.
    text_title = bind.ChildAt<Toolkit::TextField>(0);
    list_taskList = bind.ChildAt<Toolkit::List>(1);
}

}  // namespace UI::CS601_taskAchievements
