/*
 * Creates the seven-day sign-in panel and connects its day cells, title and button to typed
 * members. The base hook runs first, then each member is read from the header's table by position.
 */
#include "activities/binders/MM510_ChristmasActivity/com_christmasSign.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_christmasSign> com_christmasSign::CreateInstance() {
    return Toolkit::CreateAs<com_christmasSign>("MM510_ChristmasActivity", "com_christmasSign");
}

void com_christmasSign::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    bg = bind.ChildAt<Toolkit::Image>(0);
    // With the background at position 0, the day number equals the position: daySign1 is at 1 and
    // daySign7 at 7. A new entry ahead of the days would break that match.
    daySign1 = bind.ChildAt<UI::MM510_ChristmasActivity::com_christmasSignItem>(1);
    daySign2 = bind.ChildAt<UI::MM510_ChristmasActivity::com_christmasSignItem>(2);
    daySign3 = bind.ChildAt<UI::MM510_ChristmasActivity::com_christmasSignItem>(3);
    daySign4 = bind.ChildAt<UI::MM510_ChristmasActivity::com_christmasSignItem>(4);
    daySign5 = bind.ChildAt<UI::MM510_ChristmasActivity::com_christmasSignItem>(5);
    daySign6 = bind.ChildAt<UI::MM510_ChristmasActivity::com_christmasSignItem>(6);
    daySign7 = bind.ChildAt<UI::MM510_ChristmasActivity::com_christmasSignItem>(7);
    com_title_ = bind.ChildAt<UI::MM510_ChristmasActivity::com_title>(8);
    // The button is cast to its own class, which gives callers access to its signCtrl.
    btn_sign = bind.ChildAt<UI::MM510_ChristmasActivity::btn_signIn>(9);
}

}  // namespace UI::MM510_ChristmasActivity
