/*
 * Binds this package's four component classes to the object factory before any of them is created.
 */
#include "presentation/ui/MM203_congratulation/MM203_congratulationBinder.h"

#include "presentation/ui/MM203_congratulation/btn_first.h"
#include "presentation/ui/MM203_congratulation/btn_second.h"
#include "presentation/ui/MM203_congratulation/com_coin.h"
#include "presentation/ui/MM203_congratulation/com_congratulation.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM203_congratulation {

void MM203_congratulationBinder::BindAll() {
    // Address order, not name order: com_coin's "eut51o" ending comes before com_congratulation's
    // "z1r23", and btn_second's "115ni1v" before both.
    Toolkit::ObjectFactory::Bind<btn_second>();
    Toolkit::ObjectFactory::Bind<btn_first>();
    Toolkit::ObjectFactory::Bind<com_coin>();
    Toolkit::ObjectFactory::Bind<com_congratulation>();
}

}  // namespace UI::MM203_congratulation
