#include "money/binders/MM511_PaypalByTimer/com_paypleRedeem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<com_paypleRedeem> com_paypleRedeem::CreateInstance() {
    return Toolkit::CreateAs<com_paypleRedeem>("MM511_PaypalByTimer", "com_paypleRedeem");
}

void com_paypleRedeem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    bg = bind.ChildAt<Toolkit::Image>(0);
    emailText = bind.ChildAt<Toolkit::TextField>(1);
    tx2 = bind.ChildAt<Toolkit::TextField>(2);
    descInfo = bind.ChildAt<Toolkit::TextField>(3);
    timeText = bind.ChildAt<Toolkit::TextField>(4);
    videoSlider = bind.ChildAt<UI::MM511_PaypalByTimer::video_Slider>(5);
    btn_active = bind.ChildAt<Toolkit::Button>(6);
}

}  // namespace UI::MM511_PaypalByTimer
