/*
 * Registers the help window's class, which com_help::CreateInstance needs in place first.
 */
#include "puzzle/screens/binders/G007_helpBinder.h"

#include "puzzle/screens/binders/G007_help/com_help.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G007_help {

void G007_helpBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_help>();
}

}  // namespace UI::G007_help
