/*
 * Builds the bonus chest button and binds its controller, image and transition.
 */
#include "puzzle/screens/binders/G105_passLevel/btn_rewardItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::G105_passLevel {

std::unique_ptr<btn_rewardItem> btn_rewardItem::CreateInstance() {
    return Toolkit::CreateAs<btn_rewardItem>("G105_passLevel", "btn_rewardItem");
}

void btn_rewardItem::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    rewardType = bind.ControllerAt(0);
    // Row 1 is child 0 and row 2 is transition 0; equal numbers do not clash because the kinds
    // differ.
    guang = bind.ChildAt<Toolkit::Image>(1);
    canReward = bind.TransitionAt(2);
}

}  // namespace UI::G105_passLevel
