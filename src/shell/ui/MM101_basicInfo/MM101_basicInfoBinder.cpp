/*
 * Registers the package's component classes with the object factory, which has to happen before
 * the first CreateInstance call on them.
 */
#include "shell/ui/MM101_basicInfo/MM101_basicInfoBinder.h"

#include "shell/ui/MM101_basicInfo/com_activity.h"
#include "shell/ui/MM101_basicInfo/com_basicInfo.h"
#include "shell/ui/MM101_basicInfo/com_coins.h"
#include "shell/ui/MM101_basicInfo/com_gpCard.h"
#include "shell/ui/MM101_basicInfo/com_phone.h"
#include "shell/ui/MM101_basicInfo/com_propertyInfo.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM101_basicInfo {

void MM101_basicInfoBinder::BindAll() {
    // com_gpCard leads because its URL sorts lowest; a new class goes in by its URL, not by its
    // name or include.
    Toolkit::ObjectFactory::Bind<com_gpCard>();
    Toolkit::ObjectFactory::Bind<com_basicInfo>();
    Toolkit::ObjectFactory::Bind<com_propertyInfo>();
    Toolkit::ObjectFactory::Bind<com_coins>();
    Toolkit::ObjectFactory::Bind<com_activity>();
    Toolkit::ObjectFactory::Bind<com_phone>();
}

}  // namespace UI::MM101_basicInfo
