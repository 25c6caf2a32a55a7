/*
 * Builds the wheel component and, on construction, resolves its nine reward cells to btn_item
 * pointers through the shared member table.
 */
#include "activities/binders/MM504_spin/com_spinRot.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM504_spin {

std::unique_ptr<com_spinRot> com_spinRot::CreateInstance() {
    return Toolkit::CreateAs<com_spinRot>("MM504_spin", "com_spinRot");
}

void com_spinRot::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Cell names count from 1 but table positions from 0, so rewardN is read from position N - 1:
    // reward1 from 0, reward9 from 8.
    reward1 = bind.ChildAt<UI::MM504_spin::btn_item>(0);
    reward2 = bind.ChildAt<UI::MM504_spin::btn_item>(1);
    reward3 = bind.ChildAt<UI::MM504_spin::btn_item>(2);
    reward4 = bind.ChildAt<UI::MM504_spin::btn_item>(3);
    reward5 = bind.ChildAt<UI::MM504_spin::btn_item>(4);
    reward6 = bind.ChildAt<UI::MM504_spin::btn_item>(5);
    reward7 = bind.ChildAt<UI::MM504_spin::btn_item>(6);
    reward8 = bind.ChildAt<UI::MM504_spin::btn_item>(7);
    reward9 = bind.ChildAt<UI::MM504_spin::btn_item>(8);
}

}  // namespace UI::MM504_spin
