/*
 * Creates the calendar part and binds its six day cells, each as a com_box.
 */
#include "activities/binders/MM302_dailySignIn/com_map.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM302_dailySignIn {

std::unique_ptr<com_map> com_map::CreateInstance() {
    return Toolkit::CreateAs<com_map>("MM302_dailySignIn", "com_map");
}

void com_map::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions start at 0 but the child indices in the table start at 1, so com_box0 is entry 0
    // and child 1, and com_box5 is entry 5 and child 6.
    com_box0 = bind.ChildAt<UI::MM302_dailySignIn::com_box>(0);
    com_box1 = bind.ChildAt<UI::MM302_dailySignIn::com_box>(1);
    com_box2 = bind.ChildAt<UI::MM302_dailySignIn::com_box>(2);
    com_box3 = bind.ChildAt<UI::MM302_dailySignIn::com_box>(3);
    com_box4 = bind.ChildAt<UI::MM302_dailySignIn::com_box>(4);
    com_box5 = bind.ChildAt<UI::MM302_dailySignIn::com_box>(5);
}

}  // namespace UI::MM302_dailySignIn
