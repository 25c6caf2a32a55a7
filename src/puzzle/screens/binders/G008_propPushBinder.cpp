/*
 * Registers the free-prop window's class, so it must run before com_propPush::CreateInstance.
 */
#include "puzzle/screens/binders/G008_propPushBinder.h"

#include "puzzle/screens/binders/G008_propPush/com_propPush.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G008_propPush {

void G008_propPushBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_propPush>();
}

}  // namespace UI::G008_propPush
