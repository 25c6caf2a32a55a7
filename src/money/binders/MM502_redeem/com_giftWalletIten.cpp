#include "money/binders/MM502_redeem/com_giftWalletIten.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_giftWalletIten> com_giftWalletIten::CreateInstance() {
    return Toolkit::CreateAs<com_giftWalletIten>("MM502_redeem", "com_giftWalletIten");
}

void com_giftWalletIten::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_showStatus = bind.ControllerAt(0);
    text_time = bind.ChildAt<Toolkit::TextField>(1);
    text_gift = bind.ChildAt<Toolkit::TextField>(2);
    text_status = bind.ChildAt<Toolkit::TextField>(3);
}

}  // namespace UI::MM502_redeem
