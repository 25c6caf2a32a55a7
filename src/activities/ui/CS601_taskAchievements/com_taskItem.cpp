/*
 * Creates one task's row and caches the child controls that show its progress, text and reward and
 * take the claim.
 */
#include "activities/ui/CS601_taskAchievements/com_taskItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"

namespace UI::CS601_taskAchievements {

std::unique_ptr<com_taskItem> com_taskItem::CreateInstance() {
    return Toolkit::CreateAs<com_taskItem>("CS601_taskAchievements", "com_taskItem");
}

void com_taskItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Indexes 0 to 4 follow the order of kBoundMembers, so inserting an entry there shifts each
    // later index here.
    pb_taskProgress = bind.ChildAt<Toolkit::ProgressBar>(0);
    btn_claim = bind.ChildAt<Toolkit::Button>(1);
    text_taskDescribe = bind.ChildAt<Toolkit::TextField>(2);
    text_taskProgress = bind.ChildAt<Toolkit::TextField>(3);
    text_rewardValue = bind.ChildAt<Toolkit::TextField>(4);
}

}  // namespace UI::CS601_taskAchievements
