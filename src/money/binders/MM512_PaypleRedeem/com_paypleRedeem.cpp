/*
 * Has the toolkit build the order list component and fills its background, text, button and list
 * pointers from kBoundMembers during construction.
 */
#include "money/binders/MM512_PaypleRedeem/com_paypleRedeem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<com_paypleRedeem> com_paypleRedeem::CreateInstance() {
    return Toolkit::CreateAs<com_paypleRedeem>("MM512_PaypleRedeem", "com_paypleRedeem");
}

void com_paypleRedeem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // With no controller in the table, entry numbers equal child indexes, 0 to 7. The type asked
    // for here corresponds to the entry's ChildKind, such as Graph for bg.
    bg = bind.ChildAt<Toolkit::Graph>(0);
    img_title = bind.ChildAt<Toolkit::Image>(1);
    titleText = bind.ChildAt<Toolkit::TextField>(2);
    paypleValue = bind.ChildAt<Toolkit::TextField>(3);
    btn_return = bind.ChildAt<Toolkit::Button>(4);
    btn_help = bind.ChildAt<Toolkit::Button>(5);
    btn_data = bind.ChildAt<Toolkit::Button>(6);
    redeemList = bind.ChildAt<Toolkit::List>(7);
}

}  // namespace UI::MM512_PaypleRedeem
