/*
 * Creates the collect button and resolves its controllers, children and transition; the fields are
 * null until OnConstructed has run.
 */
#include "puzzle/screens/binders/G503_longTermReward/btn_getReward.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::G503_longTermReward {

std::unique_ptr<btn_getReward> btn_getReward::CreateInstance() {
    return Toolkit::CreateAs<btn_getReward>("G503_longTermReward", "btn_getReward");
}

void btn_getReward::OnConstructed() {
    // The class derives from Button, so the base hook is Button's, and it runs before the fields
    // are looked up.
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Entries 0 to 2 name controllers 1 to 3, so controller 0 gets no field here.
    rewardFinish = bind.ControllerAt(0);
    getReward = bind.ControllerAt(1);
    isPpk = bind.ControllerAt(2);
    icon_cd = bind.ChildAt<Toolkit::Image>(3);
    rewardIcon = bind.ChildAt<Toolkit::Loader>(4);
    rewardValue = bind.ChildAt<Toolkit::TextField>(5);
    reward = bind.ChildAt<Toolkit::Image>(6);
    getRewardAnim = bind.TransitionAt(7);
}

}  // namespace UI::G503_longTermReward
