/*
 * Builds the spin button through the toolkit and, on construction, looks up its one controller
 * through the kBoundMembers table.
 */
#include "activities/binders/MM504_spin/btn_startSpin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM504_spin {

std::unique_ptr<btn_startSpin> btn_startSpin::CreateInstance() {
    return Toolkit::CreateAs<btn_startSpin>("MM504_spin", "btn_startSpin");
}

void btn_startSpin::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Index 0 is the position in kBoundMembers; the entry there carries its own number, 1.
    vedioReward = bind.ControllerAt(0);
}

}  // namespace UI::MM504_spin
