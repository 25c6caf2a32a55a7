/*
 * Creates the window and binds its one child, a com_progress, whose own hook fills the fields
 * inside it.
 */
#include "puzzle/screens/binders/G503_longTermReward/com_reward.h"

#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"
#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::G503_longTermReward {

std::unique_ptr<com_reward> com_reward::CreateInstance() {
    return Toolkit::CreateAs<com_reward>("G503_longTermReward", "com_reward");
}

void com_reward::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The type is written in full because the field com_progress hides the class of the same name
    // inside this method.
    com_progress = bind.ChildAt<UI::G503_longTermReward::com_progress>(0);
}

}  // namespace UI::G503_longTermReward
