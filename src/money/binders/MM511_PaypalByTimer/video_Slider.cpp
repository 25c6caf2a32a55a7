#include "money/binders/MM511_PaypalByTimer/video_Slider.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<video_Slider> video_Slider::CreateInstance() {
    return Toolkit::CreateAs<video_Slider>("MM511_PaypalByTimer", "video_Slider");
}

void video_Slider::OnConstructed() {
    Toolkit::ProgressBar::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    valueText = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM511_PaypalByTimer
