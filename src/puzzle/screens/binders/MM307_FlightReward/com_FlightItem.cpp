/*
 * Creates the outermost of three nested components: it binds a com_Item, which in turn binds the
 * btn_FlightItem.
 */
#include "puzzle/screens/binders/MM307_FlightReward/com_FlightItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::MM307_FlightReward {

std::unique_ptr<com_FlightItem> com_FlightItem::CreateInstance() {
    return Toolkit::CreateAs<com_FlightItem>("MM307_FlightReward", "com_FlightItem");
}

void com_FlightItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    flightAnim = bind.ChildAt<UI::MM307_FlightReward::com_Item>(0);
    // Transitions follow the single child in the table, so transitions 0 and 1 are read as entries
    // 1 and 2.
    fAnim = bind.TransitionAt(1);
    scale = bind.TransitionAt(2);
}

}  // namespace UI::MM307_FlightReward
