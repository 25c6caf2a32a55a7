/*
 * Creates the wheel's spin button and resolves its two controllers after the base button's hook.
 */
#include "activities/binders/MM510_ChristmasActivity/btn_spin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<btn_spin> btn_spin::CreateInstance() {
    return Toolkit::CreateAs<btn_spin>("MM510_ChristmasActivity", "btn_spin");
}

void btn_spin::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions 0 and 1 lead to controllers 1 and 2, so the numbers here are one lower than in the
    // table's entries.
    spinContrl = bind.ControllerAt(0);
    IsFree = bind.ControllerAt(1);
}

}  // namespace UI::MM510_ChristmasActivity
