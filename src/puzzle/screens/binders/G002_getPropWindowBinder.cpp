/*
 * Registers the get-prop window's class, which its CreateInstance depends on.
 */
#include "puzzle/screens/binders/G002_getPropWindowBinder.h"

#include "puzzle/screens/binders/G002_getPropWindow/com_getPropWindow.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G002_getPropWindow {

void G002_getPropWindowBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_getPropWindow>();
}

}  // namespace UI::G002_getPropWindow
