#include "money/binders/CS613_pp_redeem/com_giftWallet.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<com_giftWallet> com_giftWallet::CreateInstance() {
    return Toolkit::CreateAs<com_giftWallet>("CS613_pp_redeem", "com_giftWallet");
}

void com_giftWallet::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    list_giftWalletList = bind.ChildAt<Toolkit::List>(1);
    btn_feedBack2 = bind.ChildAt<Toolkit::Button>(2);
}

}  // namespace UI::CS613_pp_redeem
