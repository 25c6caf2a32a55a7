/*
 * Makes the package's two component classes known to the object factory, with the class as each
 * call's whole input.
 */
#include "activities/binders/CS607_broadcastBinder.h"

#include "activities/ui/CS607_broadcast/com_broad.h"
#include "activities/ui/CS607_broadcast/com_broadcast.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS607_broadcast {

void CS607_broadcastBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_broad>();
    Toolkit::ObjectFactory::Bind<com_broadcast>();
}

}  // namespace UI::CS607_broadcast
