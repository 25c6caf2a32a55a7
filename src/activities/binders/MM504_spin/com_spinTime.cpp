/*
 * Builds the countdown component and, on construction, binds the text field that shows the time.
 */
#include "activities/binders/MM504_spin/com_spinTime.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM504_spin {

std::unique_ptr<com_spinTime> com_spinTime::CreateInstance() {
    return Toolkit::CreateAs<com_spinTime>("MM504_spin", "com_spinTime");
}

void com_spinTime::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 is the sole table entry; ChildKind::Text there goes with the TextField type asked
    // for here.
    text_time = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM504_spin
