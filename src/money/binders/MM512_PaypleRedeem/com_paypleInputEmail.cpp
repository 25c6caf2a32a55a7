/*
 * Has the toolkit build the screen with the two inputs and fills its fourteen member pointers from
 * kBoundMembers during construction.
 */
#include "money/binders/MM512_PaypleRedeem/com_paypleInputEmail.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<com_paypleInputEmail> com_paypleInputEmail::CreateInstance() {
    return Toolkit::CreateAs<com_paypleInputEmail>("MM512_PaypleRedeem", "com_paypleInputEmail");
}

void com_paypleInputEmail::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // This table has no controller, so entry number and child index are the same here, 0 to 13. An
    // entry inserted in the middle of the table moves the later ones, and their numbers below must
    // move with them.
    bg = bind.ChildAt<Toolkit::Image>(0);
    desc = bind.ChildAt<Toolkit::TextField>(1);
    title = bind.ChildAt<Toolkit::TextField>(2);
    paypalValue = bind.ChildAt<Toolkit::TextField>(3);
    emailIcon1 = bind.ChildAt<Toolkit::Image>(4);
    emailIcon2 = bind.ChildAt<Toolkit::Image>(5);
    emailInput = bind.ChildAt<Toolkit::TextInput>(6);
    emailInputAgain = bind.ChildAt<Toolkit::TextInput>(7);
    emailIcon1_2 = bind.ChildAt<Toolkit::Image>(8);
    emailIcon2_2 = bind.ChildAt<Toolkit::Image>(9);
    iphone1 = bind.ChildAt<Toolkit::TextField>(10);
    iphone2 = bind.ChildAt<Toolkit::TextField>(11);
    btn_ok = bind.ChildAt<Toolkit::Button>(12);
    btn_close = bind.ChildAt<Toolkit::Button>(13);
}

}  // namespace UI::MM512_PaypleRedeem
