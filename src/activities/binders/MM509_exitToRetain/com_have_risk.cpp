/*
 * Builds the dollar variant of the popup and, on construction, binds its children and one
 * transition.
 */
#include "activities/binders/MM509_exitToRetain/com_have_risk.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::MM509_exitToRetain {

std::unique_ptr<com_have_risk> com_have_risk::CreateInstance() {
    return Toolkit::CreateAs<com_have_risk>("MM509_exitToRetain", "com_have_risk");
}

void com_have_risk::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_hint = bind.ChildAt<Toolkit::TextField>(0);
    pb_dollar = bind.ChildAt<UI::MM509_exitToRetain::pb_dollar>(1);
    btn_quit = bind.ChildAt<UI::MM509_exitToRetain::btn_exit>(2);
    // Bound as the plain toolkit Button because no class is registered for the earn button.
    btn_earn = bind.ChildAt<Toolkit::Button>(3);
    // Positions run on across member kinds: this is table position 4, though the entry's own
    // number is 0.
    t0 = bind.TransitionAt(4);
}

}  // namespace UI::MM509_exitToRetain
