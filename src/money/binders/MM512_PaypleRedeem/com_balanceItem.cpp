#include "money/binders/MM512_PaypleRedeem/com_balanceItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<com_balanceItem> com_balanceItem::CreateInstance() {
    return Toolkit::CreateAs<com_balanceItem>("MM512_PaypleRedeem", "com_balanceItem");
}

void com_balanceItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    time = bind.ChildAt<Toolkit::TextField>(0);
    gift = bind.ChildAt<Toolkit::TextField>(1);
    state = bind.ChildAt<Toolkit::TextField>(2);
}

}  // namespace UI::MM512_PaypleRedeem
