/*
 * Registers the brush package's two component classes with the object factory, which has to happen
 * before com_brushProp::CreateInstance can return its class.
 */
#include "puzzle/screens/binders/G004_brushPropBinder.h"

#include "puzzle/screens/binders/G004_brushProp/com_brushPanel.h"
#include "puzzle/screens/binders/G004_brushProp/com_brushProp.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G004_brushProp {

void G004_brushPropBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_brushProp>();
    Toolkit::ObjectFactory::Bind<com_brushPanel>();
}

}  // namespace UI::G004_brushProp
