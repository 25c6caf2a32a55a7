/*
 * Creates one prize entry and binds its two controllers and two text fields on construction.
 */
#include "activities/binders/C504_raffle/com_lotteyAwardsChance.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_lotteyAwardsChance> com_lotteyAwardsChance::CreateInstance() {
    return Toolkit::CreateAs<com_lotteyAwardsChance>("C504_raffle", "com_lotteyAwardsChance");
}

void com_lotteyAwardsChance::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_rewardType = bind.ControllerAt(0);
    cont_levelAwards = bind.ControllerAt(1);
    // The controllers fill positions 0 and 1, so the texts take 2 and 3, although their declared
    // child indexes are 6 and 7.
    text_rewardsNumber = bind.ChildAt<Toolkit::TextField>(2);
    text_percentage = bind.ChildAt<Toolkit::TextField>(3);
}

}  // namespace UI::C504_raffle
