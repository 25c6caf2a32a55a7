/*
 * Creates the winners list component and binds its close button and list on construction.
 */
#include "activities/binders/C504_raffle/com_lotteryRank.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::C504_raffle {

// The caller owns the component through the unique_ptr; the fields bound later are plain pointers
// that do not delete their targets.
std::unique_ptr<com_lotteryRank> com_lotteryRank::CreateInstance() {
    return Toolkit::CreateAs<com_lotteryRank>("C504_raffle", "com_lotteryRank");
}

void com_lotteryRank::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    list_lotteryList = bind.ChildAt<Toolkit::List>(1);
}

}  // namespace UI::C504_raffle
