/*
 * Creates the middle component of the flying gift, which binds one child: the btn_FlightItem, kept
 * in a field named btn_getReward rather than after its class.
 */
#include "puzzle/screens/binders/MM307_FlightReward/com_Item.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM307_FlightReward {

std::unique_ptr<com_Item> com_Item::CreateInstance() {
    return Toolkit::CreateAs<com_Item>("MM307_FlightReward", "com_Item");
}

void com_Item::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_getReward = bind.ChildAt<UI::MM307_FlightReward::btn_FlightItem>(0);
}

}  // namespace UI::MM307_FlightReward
