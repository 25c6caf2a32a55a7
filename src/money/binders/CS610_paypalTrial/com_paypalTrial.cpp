/*
 * Builds the trial screen as its own class and lets the construction hook fill its controller,
 * text and button fields through kBoundMembers. The fields are null until that hook has run, so
 * code that writes the countdown texts has to come after it.
 */
#include "money/binders/CS610_paypalTrial/com_paypalTrial.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS610_paypalTrial {

std::unique_ptr<com_paypalTrial> com_paypalTrial::CreateInstance() {
    return Toolkit::CreateAs<com_paypalTrial>("CS610_paypalTrial", "com_paypalTrial");
}

void com_paypalTrial::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Each number is a place in the table, so an entry added or moved there means renumbering the
    // calls it shifts.
    cont_button = bind.ControllerAt(0);
    text_cardName = bind.ChildAt<Toolkit::TextField>(1);
    btn_close = bind.ChildAt<Toolkit::Button>(2);
    // This asks for the package's own button class, so BindAll has to register btn_cutTime too,
    // under the URL this entry carries.
    btn_watchAdCooling = bind.ChildAt<UI::CS610_paypalTrial::btn_cutTime>(3);
    text_redeemUSD = bind.ChildAt<Toolkit::TextField>(4);
    btn_whatsapp = bind.ChildAt<Toolkit::Button>(5);
    text_hour = bind.ChildAt<Toolkit::TextField>(6);
    text_minute = bind.ChildAt<Toolkit::TextField>(7);
    text_second = bind.ChildAt<Toolkit::TextField>(8);
    text_requireFriendsCount = bind.ChildAt<Toolkit::TextField>(9);
    text_requireCoolingTime = bind.ChildAt<Toolkit::TextField>(10);
    text_adCoolingTime = bind.ChildAt<Toolkit::TextField>(11);
    btn_get = bind.ChildAt<Toolkit::Button>(12);
    btn_friendList = bind.ChildAt<Toolkit::Button>(13);
}

}  // namespace UI::CS610_paypalTrial
