/*
 * Builds one task row by name, then fills its controller and child pointers from the binding table
 * in the construction hook.
 */
#include "activities/ui/MM306_dailyTask/com_taskItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM306_dailyTask {

std::unique_ptr<com_taskItem> com_taskItem::CreateInstance() {
    return Toolkit::CreateAs<com_taskItem>("MM306_dailyTask", "com_taskItem");
}

void com_taskItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 is the table's one controller entry, hence ControllerAt; the children follow from
    // position 1. Inserting or moving an entry in kBoundMembers shifts these positions, so both
    // lists must be edited together.
    cont_taskType = bind.ControllerAt(0);
    loader_icon = bind.ChildAt<Toolkit::Loader>(1);
    text_taskDescribe = bind.ChildAt<Toolkit::TextField>(2);
    pb_taskProgress = bind.ChildAt<Toolkit::Component>(3);
    text_taskProgress = bind.ChildAt<Toolkit::TextField>(4);
    text_rewardValue = bind.ChildAt<Toolkit::TextField>(5);
    text_iconDesc = bind.ChildAt<Toolkit::TextField>(6);
}

}  // namespace UI::MM306_dailyTask
