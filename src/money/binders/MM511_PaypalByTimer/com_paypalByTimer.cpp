#include "money/binders/MM511_PaypalByTimer/com_paypalByTimer.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<com_paypalByTimer> com_paypalByTimer::CreateInstance() {
    return Toolkit::CreateAs<com_paypalByTimer>("MM511_PaypalByTimer", "com_paypalByTimer");
}

void com_paypalByTimer::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    IsInputEmail = bind.ControllerAt(0);
    bg = bind.ChildAt<Toolkit::Image>(1);
    descInfo = bind.ChildAt<Toolkit::TextField>(2);
    inputTimerText = bind.ChildAt<Toolkit::TextField>(3);
    btn_playple = bind.ChildAt<UI::MM511_PaypalByTimer::btn_payple>(4);
    btn_enterInput = bind.ChildAt<UI::MM511_PaypalByTimer::btn_enterInput>(5);
    emaiShow = bind.ChildAt<Toolkit::TextField>(6);
    text = bind.ChildAt<Toolkit::TextField>(7);
    btn_close = bind.ChildAt<Toolkit::Button>(8);
}

}  // namespace UI::MM511_PaypalByTimer
