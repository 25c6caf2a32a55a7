#include "money/binders/MM502_redeem/com_coin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_coin> com_coin::CreateInstance() {
    return Toolkit::CreateAs<com_coin>("MM502_redeem", "com_coin");
}

void com_coin::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_coin = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM502_redeem
