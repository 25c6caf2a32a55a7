/*
 * Binds this package's one component class to the object factory, before the window is first
 * created.
 */
#include "presentation/ui/MM304_commonWindow/MM304_commonWindowBinder.h"

#include "presentation/ui/MM304_commonWindow/com_commonWindow.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM304_commonWindow {

void MM304_commonWindowBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_commonWindow>();
}

}  // namespace UI::MM304_commonWindow
