#include "money/binders/MM512_PaypleRedeem/com_balance.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<com_balance> com_balance::CreateInstance() {
    return Toolkit::CreateAs<com_balance>("MM512_PaypleRedeem", "com_balance");
}

void com_balance::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    bg = bind.ChildAt<Toolkit::Image>(0);
    title_Text = bind.ChildAt<Toolkit::TextField>(1);
    bg2 = bind.ChildAt<Toolkit::Graph>(2);
    Time = bind.ChildAt<Toolkit::TextField>(3);
    Gift = bind.ChildAt<Toolkit::TextField>(4);
    Status = bind.ChildAt<Toolkit::TextField>(5);
    balanceInfo = bind.ChildAt<Toolkit::List>(6);
    btn_close = bind.ChildAt<Toolkit::Button>(7);
}

}  // namespace UI::MM512_PaypleRedeem
