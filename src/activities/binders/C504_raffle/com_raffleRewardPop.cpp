/*
 * Creates the result popup and binds its claim button and nested content on construction.
 */
#include "activities/binders/C504_raffle/com_raffleRewardPop.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"

namespace UI::C504_raffle {

std::unique_ptr<com_raffleRewardPop> com_raffleRewardPop::CreateInstance() {
    return Toolkit::CreateAs<com_raffleRewardPop>("C504_raffle", "com_raffleRewardPop");
}

void com_raffleRewardPop::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_claim = bind.ChildAt<Toolkit::Button>(0);
    // Without the qualification, com_content would name the field here, not the class, and could
    // not serve as the template argument.
    com_content = bind.ChildAt<UI::C504_raffle::com_content>(1);
}

}  // namespace UI::C504_raffle
