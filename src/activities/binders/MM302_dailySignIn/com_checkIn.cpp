/*
 * Creates the sign-in window and binds its controllers, texts, buttons and nested calendar by
 * position in kBoundMembers.
 */
#include "activities/binders/MM302_dailySignIn/com_checkIn.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Graph.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM302_dailySignIn {

std::unique_ptr<com_checkIn> com_checkIn::CreateInstance() {
    return Toolkit::CreateAs<com_checkIn>("MM302_dailySignIn", "com_checkIn");
}

void com_checkIn::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_day7 = bind.ControllerAt(0);
    cont_doubleCollect = bind.ControllerAt(1);
    // Two controller entries come first, so positions run one ahead of child indices: startPos is
    // entry 2 but child 1.
    startPos = bind.ChildAt<Toolkit::Graph>(2);
    // The type is written in full because the plain name com_map means the data member inside this
    // class.
    com_map = bind.ChildAt<UI::MM302_dailySignIn::com_map>(3);
    text_title = bind.ChildAt<Toolkit::TextField>(4);
    text_lastDayReward = bind.ChildAt<Toolkit::TextField>(5);
    Day7Icon = bind.ChildAt<Toolkit::Loader>(6);
    btn_doubleCoins = bind.ChildAt<UI::MM302_dailySignIn::btn_doubleCoins>(7);
    btn_close = bind.ChildAt<Toolkit::Button>(8);
}

}  // namespace UI::MM302_dailySignIn
