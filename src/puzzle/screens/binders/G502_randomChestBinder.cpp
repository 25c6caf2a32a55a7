/*
 * Ties this package's three component classes to their item addresses in the object factory, which
 * the CreateInstance of each relies on to get its own type.
 */
#include "puzzle/screens/binders/G502_randomChestBinder.h"

#include "puzzle/screens/binders/G502_randomChest/com_add.h"
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"
#include "puzzle/screens/binders/G502_randomChest/com_prop.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G502_randomChest {

void G502_randomChestBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_chest>();
    Toolkit::ObjectFactory::Bind<com_prop>();
    Toolkit::ObjectFactory::Bind<com_add>();
}

}  // namespace UI::G502_randomChest
