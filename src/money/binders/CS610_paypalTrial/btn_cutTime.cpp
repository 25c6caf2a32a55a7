/*
 * Builds the advert button as its own class and points its label field at the text child in the
 * construction hook.
 */
#include "money/binders/CS610_paypalTrial/btn_cutTime.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS610_paypalTrial {

std::unique_ptr<btn_cutTime> btn_cutTime::CreateInstance() {
    return Toolkit::CreateAs<btn_cutTime>("CS610_paypalTrial", "btn_cutTime");
}

void btn_cutTime::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The 0 is the place in kBoundMembers; the entry found there holds the child's own number, 1.
    text_buttonReduce = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::CS610_paypalTrial
