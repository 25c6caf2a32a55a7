/*
 * Creates the level task panel and connects its background, five task items and title to typed
 * members by their position in the header's table.
 */
#include "activities/binders/MM510_ChristmasActivity/com_longtask.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_longtask> com_longtask::CreateInstance() {
    return Toolkit::CreateAs<com_longtask>("MM510_ChristmasActivity", "com_longtask");
}

void com_longtask::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    bg = bind.ChildAt<Toolkit::Image>(0);
    // The background holds position 0, so the item number equals the position, from taskReward1 at
    // 1 to taskReward5 at 5.
    taskReward1 = bind.ChildAt<UI::MM510_ChristmasActivity::com_longtaskItem>(1);
    taskReward2 = bind.ChildAt<UI::MM510_ChristmasActivity::com_longtaskItem>(2);
    taskReward3 = bind.ChildAt<UI::MM510_ChristmasActivity::com_longtaskItem>(3);
    taskReward4 = bind.ChildAt<UI::MM510_ChristmasActivity::com_longtaskItem>(4);
    taskReward5 = bind.ChildAt<UI::MM510_ChristmasActivity::com_longtaskItem>(5);
    // The title follows the items, so a sixth item placed before it would move it to position 7.
    com_title_ = bind.ChildAt<UI::MM510_ChristmasActivity::com_title>(6);
}

}  // namespace UI::MM510_ChristmasActivity
