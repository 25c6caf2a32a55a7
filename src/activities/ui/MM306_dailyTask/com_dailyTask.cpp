/*
 * Builds the daily task screen by name, then fills its button and list pointers in the
 * construction hook.
 */
#include "activities/ui/MM306_dailyTask/com_dailyTask.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM306_dailyTask {

std::unique_ptr<com_dailyTask> com_dailyTask::CreateInstance() {
    return Toolkit::CreateAs<com_dailyTask>("MM306_dailyTask", "com_dailyTask");
}

void com_dailyTask::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The argument is the entry's position in kBoundMembers, not the number inside the entry:
    // position 0 holds child number 1.
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    list_taskTreeList = bind.ChildAt<Toolkit::List>(1);
}

}  // namespace UI::MM306_dailyTask
