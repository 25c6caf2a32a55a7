#include "money/binders/CS613_pp_redeem/com_giftRedeem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<com_giftRedeem> com_giftRedeem::CreateInstance() {
    return Toolkit::CreateAs<com_giftRedeem>("CS613_pp_redeem", "com_giftRedeem");
}

void com_giftRedeem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_paypal = bind.ControllerAt(0);
    tv_card_price = bind.ChildAt<Toolkit::TextField>(1);
    tv_you_cash = bind.ChildAt<Toolkit::TextField>(2);
    tv_max_price = bind.ChildAt<Toolkit::TextField>(3);
    btn_get_more = bind.ChildAt<Toolkit::Button>(4);
    tv_card_price_2 = bind.ChildAt<Toolkit::TextField>(5);
    list_friend = bind.ChildAt<Toolkit::List>(6);
    btn_redeem = bind.ChildAt<Toolkit::Button>(7);
    btn_giftWallet = bind.ChildAt<Toolkit::Button>(8);
}

}  // namespace UI::CS613_pp_redeem
