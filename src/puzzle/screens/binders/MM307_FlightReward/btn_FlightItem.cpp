/*
 * Creates the gift's button and binds its controller and touch image after Button's own
 * construction hook.
 */
#include "puzzle/screens/binders/MM307_FlightReward/btn_FlightItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM307_FlightReward {

std::unique_ptr<btn_FlightItem> btn_FlightItem::CreateInstance() {
    return Toolkit::CreateAs<btn_FlightItem>("MM307_FlightReward", "btn_FlightItem");
}

void btn_FlightItem::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Table order decides the argument, not the entry's index: entry 0 is controller 1, entry 1 is
    // child 0.
    ppkOrCoin = bind.ControllerAt(0);
    imageTouch = bind.ChildAt<Toolkit::Image>(1);
}

}  // namespace UI::MM307_FlightReward
