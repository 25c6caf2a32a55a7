/*
 * Registers the daily task package's two component classes with the object factory; nothing is
 * created or shown at this point.
 */
#include "activities/binders/MM306_dailyTaskBinder.h"

#include "activities/ui/MM306_dailyTask/com_dailyTask.h"
#include "activities/ui/MM306_dailyTask/com_taskItem.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM306_dailyTask {

void MM306_dailyTaskBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_dailyTask>();
    Toolkit::ObjectFactory::Bind<com_taskItem>();
}

}  // namespace UI::MM306_dailyTask
