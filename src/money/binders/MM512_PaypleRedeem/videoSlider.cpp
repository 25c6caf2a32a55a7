/*
 * Has the toolkit build a progress bar with a text child and binds that text during construction.
 */
#include "money/binders/MM512_PaypleRedeem/videoSlider.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<videoSlider> videoSlider::CreateInstance() {
    return Toolkit::CreateAs<videoSlider>("MM512_PaypleRedeem", "videoSlider");
}

void videoSlider::OnConstructed() {
    Toolkit::ProgressBar::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The argument is the table entry, not the child index: sliderProgress is child 1 but entry 0.
    sliderProgress = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM512_PaypleRedeem
