/*
 * Creates the pass-reward component and binds the two texts that show its amounts.
 */
#include "puzzle/screens/binders/G009_passReward/com_passReward.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G009_passReward {

std::unique_ptr<com_passReward> com_passReward::CreateInstance() {
    return Toolkit::CreateAs<com_passReward>("G009_passReward", "com_passReward");
}

void com_passReward::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Rows 0 and 1 stand for children 2 and 4, so the calls follow the table and not the child
    // list.
    text_reward = bind.ChildAt<Toolkit::TextField>(0);
    text_remaining = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::G009_passReward
