/*
 * Registers the bar's component classes with the object factory, which must happen before any
 * CreateInstance call.
 */
#include "puzzle/screens/binders/G001_topBarBinder.h"

#include "puzzle/screens/binders/G001_topBar/btn_gift.h"
#include "puzzle/screens/binders/G001_topBar/btn_meteor.h"
#include "puzzle/screens/binders/G001_topBar/com_hintBox.h"
#include "puzzle/screens/binders/G001_topBar/com_topBar.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G001_topBar {

// btn_brush is left out because it holds only page constants and has no component class.
void G001_topBarBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_gift>();
    Toolkit::ObjectFactory::Bind<com_topBar>();
    Toolkit::ObjectFactory::Bind<btn_meteor>();
    Toolkit::ObjectFactory::Bind<com_hintBox>();
}

}  // namespace UI::G001_topBar
