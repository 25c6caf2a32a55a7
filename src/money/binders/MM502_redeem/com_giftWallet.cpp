#include "money/binders/MM502_redeem/com_giftWallet.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_giftWallet> com_giftWallet::CreateInstance() {
    return Toolkit::CreateAs<com_giftWallet>("MM502_redeem", "com_giftWallet");
}

void com_giftWallet::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    list_giftWalletList = bind.ChildAt<Toolkit::List>(0);
}

}  // namespace UI::MM502_redeem
