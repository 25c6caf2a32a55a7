#include "money/binders/MM502_redeem/btn_coin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM502_redeem {

std::unique_ptr<btn_coin> btn_coin::CreateInstance() {
    return Toolkit::CreateAs<btn_coin>("MM502_redeem", "btn_coin");
}

void btn_coin::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_diamondNumber = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM502_redeem
