/*
 * Registers the trial package's four component classes with the object factory, so that its items
 * can be built as these classes.
 */
#include "money/binders/CS610_paypalTrialBinder.h"

#include "money/binders/CS610_paypalTrial/btn_cutTime.h"
#include "money/binders/CS610_paypalTrial/com_friendItem.h"
#include "money/binders/CS610_paypalTrial/com_paypalTrial.h"
#include "money/binders/CS610_paypalTrial/com_paypalTrialFriends.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS610_paypalTrial {

// This has to run before a CreateInstance of these classes, which otherwise ends in a CastError.
void CS610_paypalTrialBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_cutTime>();
    Toolkit::ObjectFactory::Bind<com_friendItem>();
    Toolkit::ObjectFactory::Bind<com_paypalTrial>();
    Toolkit::ObjectFactory::Bind<com_paypalTrialFriends>();
}

}  // namespace UI::CS610_paypalTrial
