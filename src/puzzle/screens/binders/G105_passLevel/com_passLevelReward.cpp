/*
 * Creates the surprise window and binds its ten members when the toolkit constructs it. Cards and
 * chest come back as the package's own button classes, so G105_passLevelBinder::BindAll has to run
 * first.
 */
#include "puzzle/screens/binders/G105_passLevel/com_passLevelReward.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace UI::G105_passLevel {

std::unique_ptr<com_passLevelReward> com_passLevelReward::CreateInstance() {
    return Toolkit::CreateAs<com_passLevelReward>("G105_passLevel", "com_passLevelReward");
}

void com_passLevelReward::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    titleText = bind.ChildAt<Toolkit::TextField>(0);
    // Rows 1 to 4 share one class and one item address and differ only in child number, 3 to 6.
    r1 = bind.ChildAt<UI::G105_passLevel::btn_passItem>(1);
    r2 = bind.ChildAt<UI::G105_passLevel::btn_passItem>(2);
    r3 = bind.ChildAt<UI::G105_passLevel::btn_passItem>(3);
    r4 = bind.ChildAt<UI::G105_passLevel::btn_passItem>(4);
    rCenter = bind.ChildAt<Toolkit::Graph>(5);
    rewardLevel = bind.ChildAt<Toolkit::ProgressBar>(6);
    rewardValue = bind.ChildAt<Toolkit::RichTextField>(7);
    btn_rewardItem = bind.ChildAt<UI::G105_passLevel::btn_rewardItem>(8);
    // Row 9 is child 12; child 11 has no row.
    btn_close = bind.ChildAt<Toolkit::Button>(9);
}

}  // namespace UI::G105_passLevel
