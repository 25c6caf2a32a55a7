/*
 * Registers the Christmas package's component classes with the object factory, so that items built
 * from the package come out as these classes and not as plain toolkit components. BindAll has to
 * run before any CreateInstance of the package, which otherwise fails its cast.
 */
#include "activities/binders/MM510_ChristmasActivityBinder.h"

#include "activities/binders/MM510_ChristmasActivity/btn_get.h"
#include "activities/binders/MM510_ChristmasActivity/btn_signIn.h"
#include "activities/binders/MM510_ChristmasActivity/btn_spin.h"
#include "activities/binders/MM510_ChristmasActivity/com_ChristmasActivity.h"
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpin.h"
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpinitem.h"
#include "activities/binders/MM510_ChristmasActivity/com_christmasSign.h"
#include "activities/binders/MM510_ChristmasActivity/com_christmasSignItem.h"
#include "activities/binders/MM510_ChristmasActivity/com_longtask.h"
#include "activities/binders/MM510_ChristmasActivity/com_longtaskItem.h"
#include "activities/binders/MM510_ChristmasActivity/com_prize.h"
#include "activities/binders/MM510_ChristmasActivity/com_title.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM510_ChristmasActivity {

// A new component class in this package needs its own line here. Registering only an outer class
// is not enough: com_prize, for one, binds a com_title and a btn_get as typed children, and both
// are registered separately.
void MM510_ChristmasActivityBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_get>();
    Toolkit::ObjectFactory::Bind<btn_signIn>();
    Toolkit::ObjectFactory::Bind<btn_spin>();
    Toolkit::ObjectFactory::Bind<com_ChristmasActivity>();
    Toolkit::ObjectFactory::Bind<com_prize>();
    Toolkit::ObjectFactory::Bind<com_christmasSign>();
    Toolkit::ObjectFactory::Bind<com_christmasSignItem>();
    Toolkit::ObjectFactory::Bind<com_LouckSpin>();
    Toolkit::ObjectFactory::Bind<com_LouckSpinitem>();
    Toolkit::ObjectFactory::Bind<com_longtask>();
    Toolkit::ObjectFactory::Bind<com_longtaskItem>();
    Toolkit::ObjectFactory::Bind<com_title>();
}

}  // namespace UI::MM510_ChristmasActivity
