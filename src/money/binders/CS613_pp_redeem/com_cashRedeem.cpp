/*
 * Builds the coins-to-cash page as its own class and binds its six texts and the redeem button in
 * the construction hook.
 */
#include "money/binders/CS613_pp_redeem/com_cashRedeem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<com_cashRedeem> com_cashRedeem::CreateInstance() {
    return Toolkit::CreateAs<com_cashRedeem>("CS613_pp_redeem", "com_cashRedeem");
}

void com_cashRedeem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Table places and child numbers both run from 0 to 6 here; the arguments are the places, so
    // reordering the table changes which field gets which child.
    text_diamond = bind.ChildAt<Toolkit::TextField>(0);
    text_symol = bind.ChildAt<Toolkit::TextField>(1);
    text_cash = bind.ChildAt<Toolkit::TextField>(2);
    text_diamondConsume = bind.ChildAt<Toolkit::TextField>(3);
    text_obtainCashSymol = bind.ChildAt<Toolkit::TextField>(4);
    text_obtainCash = bind.ChildAt<Toolkit::TextField>(5);
    btn_redeem = bind.ChildAt<Toolkit::Button>(6);
}

}  // namespace UI::CS613_pp_redeem
