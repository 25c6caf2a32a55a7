/*
 * Creates the wheel and connects its cells, title and spin button to typed members. The hook runs
 * the base step first, then reads the header's table by position, so the calls below and the
 * table's entries have to stay in the same order.
 */
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_LouckSpin> com_LouckSpin::CreateInstance() {
    return Toolkit::CreateAs<com_LouckSpin>("MM510_ChristmasActivity", "com_LouckSpin");
}

void com_LouckSpin::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    bg = bind.ChildAt<Toolkit::Image>(0);
    // The background takes position 0, so cell n sits at position n + 1: reward3 is read from
    // position 4 and reward7 from position 8.
    reward0 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(1);
    reward1 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(2);
    reward2 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(3);
    reward3 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(4);
    reward4 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(5);
    reward5 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(6);
    reward6 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(7);
    reward7 = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(8);
    com_title_ = bind.ChildAt<UI::MM510_ChristmasActivity::com_title>(9);
    // Same class as the eight cells but outside their numbered run, with the title between them.
    item_reward = bind.ChildAt<UI::MM510_ChristmasActivity::com_LouckSpinitem>(10);
    btn_spin = bind.ChildAt<UI::MM510_ChristmasActivity::btn_spin>(11);
}

}  // namespace UI::MM510_ChristmasActivity
