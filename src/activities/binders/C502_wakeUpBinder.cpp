/*
 * Registers the four component classes of the C502_wakeUp package with the object factory.
 */
#include "activities/binders/C502_wakeUpBinder.h"

#include "activities/binders/C502_wakeUp/btn_needHelp.h"
#include "activities/binders/C502_wakeUp/com_rulePop.h"
#include "activities/binders/C502_wakeUp/com_wakeUp.h"
#include "activities/binders/C502_wakeUp/com_wakeUpItem.h"
#include "toolkit/ObjectFactory.h"

namespace UI::C502_wakeUp {

// Must run before com_wakeUpItem::CreateInstance, which otherwise ends in a CastError.
void C502_wakeUpBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_wakeUp>();
    Toolkit::ObjectFactory::Bind<com_wakeUpItem>();
    Toolkit::ObjectFactory::Bind<com_rulePop>();
    Toolkit::ObjectFactory::Bind<btn_needHelp>();
}

}  // namespace UI::C502_wakeUp
