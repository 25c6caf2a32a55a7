/*
 * Registers two component classes under string names, which are written out by hand and do not
 * follow a class rename.
 */
#include "presentation/screens/pages/PageTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "presentation/screens/pages/BackToolbar.h"
#include "presentation/screens/pages/CoinSlotButton.h"

namespace QuorelCore {

void PageTypes::Register() {
    Engine::ComponentRegistry::Register<BackToolbar>("BackToolbar");
    Engine::ComponentRegistry::Register<CoinSlotButton>("CoinSlotButton");
}

}  // namespace QuorelCore
