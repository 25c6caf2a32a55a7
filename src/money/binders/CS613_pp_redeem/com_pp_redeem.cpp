#include "money/binders/CS613_pp_redeem/com_pp_redeem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<com_pp_redeem> com_pp_redeem::CreateInstance() {
    return Toolkit::CreateAs<com_pp_redeem>("CS613_pp_redeem", "com_pp_redeem");
}

void com_pp_redeem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    com_giftRedeem = bind.ChildAt<UI::CS613_pp_redeem::com_giftRedeem>(1);
}

}  // namespace UI::CS613_pp_redeem
