/*
 * Registers both hammer classes, the nested animation as well as the screen that holds it.
 */
#include "puzzle/screens/binders/G003_hammerPropBinder.h"

#include "puzzle/screens/binders/G003_hammerProp/com_hammerAni.h"
#include "puzzle/screens/binders/G003_hammerProp/com_hammerProp.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G003_hammerProp {

void G003_hammerPropBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_hammerAni>();
    Toolkit::ObjectFactory::Bind<com_hammerProp>();
}

}  // namespace UI::G003_hammerProp
