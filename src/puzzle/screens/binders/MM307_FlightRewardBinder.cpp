/*
 * Registers the three nested classes of the flying gift with the object factory, so that the
 * screen, its item and the item's button each have their bound type.
 */
#include "puzzle/screens/binders/MM307_FlightRewardBinder.h"

#include "puzzle/screens/binders/MM307_FlightReward/btn_FlightItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_FlightItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_Item.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM307_FlightReward {

void MM307_FlightRewardBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_FlightItem>();
    Toolkit::ObjectFactory::Bind<com_Item>();
    Toolkit::ObjectFactory::Bind<btn_FlightItem>();
}

}  // namespace UI::MM307_FlightReward
