/*
 * Registers the package's three component classes with the object factory, one Bind call per
 * class. No component is built here, so a further class needs its own line.
 */
#include "activities/binders/CS601_taskAchievementsBinder.h"

#include "activities/ui/CS601_taskAchievements/com_taskAchievements.h"
#include "activities/ui/CS601_taskAchievements/com_taskItem.h"
#include "activities/ui/CS601_taskAchievements/com_taskTree.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS601_taskAchievements {

void CS601_taskAchievementsBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_taskAchievements>();
    Toolkit::ObjectFactory::Bind<com_taskItem>();
    Toolkit::ObjectFactory::Bind<com_taskTree>();
}

}  // namespace UI::CS601_taskAchievements
