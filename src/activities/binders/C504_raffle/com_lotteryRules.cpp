/*
 * Creates the rules component and binds its controller, close button and list on construction.
 */
#include "activities/binders/C504_raffle/com_lotteryRules.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::C504_raffle {

std::unique_ptr<com_lotteryRules> com_lotteryRules::CreateInstance() {
    return Toolkit::CreateAs<com_lotteryRules>("C504_raffle", "com_lotteryRules");
}

void com_lotteryRules::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Numbering does not restart for each kind of member: the controller takes 0, so the button
    // follows at 1 and the list at 2.
    cont_lotteryRules = bind.ControllerAt(0);
    btn_close = bind.ChildAt<Toolkit::Button>(1);
    list_lotteryList = bind.ChildAt<Toolkit::List>(2);
}

}  // namespace UI::C504_raffle
