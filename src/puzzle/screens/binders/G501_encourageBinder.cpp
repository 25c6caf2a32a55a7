/*
 * Registers the package's three component classes with the object factory; this has to happen
 * before com_pass or com_encourage is created, or their CreateInstance fails its cast.
 */
#include "puzzle/screens/binders/G501_encourageBinder.h"

#include "puzzle/screens/binders/G501_encourage/com_container.h"
#include "puzzle/screens/binders/G501_encourage/com_encourage.h"
#include "puzzle/screens/binders/G501_encourage/com_pass.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G501_encourage {

void G501_encourageBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_pass>();
    Toolkit::ObjectFactory::Bind<com_container>();
    Toolkit::ObjectFactory::Bind<com_encourage>();
}

}  // namespace UI::G501_encourage
