/*
 * Creates the popup's plain variant for the caller to own, then fills its member pointers from the
 * header's table while the component is being constructed.
 */
#include "activities/binders/MM509_exitToRetain/com_without_risk.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::MM509_exitToRetain {

std::unique_ptr<com_without_risk> com_without_risk::CreateInstance() {
    return Toolkit::CreateAs<com_without_risk>("MM509_exitToRetain", "com_without_risk");
}

void com_without_risk::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The argument is a position in kBoundMembers, not a child index: position 0 holds the entry
    // for child 2.
    text_hint = bind.ChildAt<Toolkit::TextField>(0);
    btn_earn = bind.ChildAt<Toolkit::Button>(1);
    btn_quit = bind.ChildAt<UI::MM509_exitToRetain::btn_exit>(2);
    // Position 3 leads to transition 0, because transitions are numbered apart from children.
    t0 = bind.TransitionAt(3);
}

}  // namespace UI::MM509_exitToRetain
