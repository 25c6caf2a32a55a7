/*
 * Registers the package's component classes with the object factory. BindAll has to run before
 * their CreateInstance calls, which otherwise end in a CastError; btn_invite is left out because
 * it holds only page constants.
 */
#include "shell/ui/MM508_main/MM508_mainBinder.h"

#include "shell/ui/MM508_main/btn_activity.h"
#include "shell/ui/MM508_main/btn_shop.h"
#include "shell/ui/MM508_main/btn_spin.h"
#include "shell/ui/MM508_main/com_activity.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM508_main {

void MM508_mainBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_main>();
    Toolkit::ObjectFactory::Bind<btn_spin>();
    Toolkit::ObjectFactory::Bind<btn_shop>();
    Toolkit::ObjectFactory::Bind<com_activity>();
    Toolkit::ObjectFactory::Bind<btn_activity>();
}

}  // namespace UI::MM508_main
