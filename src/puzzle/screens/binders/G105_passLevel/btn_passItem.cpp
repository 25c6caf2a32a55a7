/*
 * Builds one card as a button subclass and binds its two controllers, image, texts and transition
 * in table order.
 */
#include "puzzle/screens/binders/G105_passLevel/btn_passItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::G105_passLevel {

std::unique_ptr<btn_passItem> btn_passItem::CreateInstance() {
    return Toolkit::CreateAs<btn_passItem>("G105_passLevel", "btn_passItem");
}

void btn_passItem::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    rewardType = bind.ControllerAt(0);
    fontState = bind.ControllerAt(1);
    backAD = bind.ChildAt<Toolkit::Image>(2);
    rewardText = bind.ChildAt<Toolkit::TextField>(3);
    reward = bind.ChildAt<Toolkit::TextField>(4);
    // Row 5 names transition 0: controllers, children and transitions are numbered separately,
    // while the rows run on across all three.
    lightAnim = bind.TransitionAt(5);
}

}  // namespace UI::G105_passLevel
