/*
 * Creates the button and, on construction, binds its animation; t0 is null until OnConstructed has
 * run, so it can't be played earlier.
 */
#include "shell/ui/MM508_main/btn_spin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::MM508_main {

std::unique_ptr<btn_spin> btn_spin::CreateInstance() {
    return Toolkit::CreateAs<btn_spin>("MM508_main", "btn_spin");
}

void btn_spin::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    t0 = bind.TransitionAt(0);
}

}  // namespace UI::MM508_main
