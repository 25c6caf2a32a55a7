/*
 * Registers three component classes with the object factory. Each call passes nothing but the
 * class, so the class itself has to supply what it is registered under.
 */
#include "activities/binders/CS606_sprintActivityBinder.h"

#include "activities/ui/CS606_sprintActivity/com_box.h"
#include "activities/ui/CS606_sprintActivity/com_sprintActivity.h"
#include "activities/ui/CS606_sprintActivity/com_sprintActivityList.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS606_sprintActivity {

void CS606_sprintActivityBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_box>();
    Toolkit::ObjectFactory::Bind<com_sprintActivityList>();
    Toolkit::ObjectFactory::Bind<com_sprintActivity>();
}

}  // namespace UI::CS606_sprintActivity
