/*
 * Creates the main raffle screen and binds its ten fields, two of which are components of this
 * package with their own classes.
 */
#include "activities/binders/C504_raffle/com_raffle.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_raffle> com_raffle::CreateInstance() {
    return Toolkit::CreateAs<com_raffle>("C504_raffle", "com_raffle");
}

void com_raffle::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Each position is two below the declared child index, from 0 for Child(2) to 9 for Child(11).
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    text_luckDraw = bind.ChildAt<Toolkit::TextField>(1);
    text_winNumber = bind.ChildAt<Toolkit::TextField>(2);
    com_palyer = bind.ChildAt<UI::C504_raffle::com_playerPortraitLottery>(3);
    btn_more = bind.ChildAt<Toolkit::Button>(4);
    list_lotteyAwardsChance = bind.ChildAt<Toolkit::List>(5);
    // The class name is qualified because the field com_pend hides the class com_pend inside this
    // class.
    com_pend = bind.ChildAt<UI::C504_raffle::com_pend>(6);
    text_playerID = bind.ChildAt<Toolkit::TextField>(7);
    text_ticketNumber = bind.ChildAt<Toolkit::TextField>(8);
    list_ticketAndDiamond = bind.ChildAt<Toolkit::List>(9);
}

}  // namespace UI::C504_raffle
