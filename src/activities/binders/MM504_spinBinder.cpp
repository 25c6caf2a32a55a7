/*
 * Registers the spin package's component classes with the object factory, which has to happen
 * before their CreateInstance is called.
 */
#include "activities/binders/MM504_spinBinder.h"

#include "activities/binders/MM504_spin/btn_item.h"
#include "activities/binders/MM504_spin/btn_startSpin.h"
#include "activities/binders/MM504_spin/com_spin.h"
#include "activities/binders/MM504_spin/com_spinPanel.h"
#include "activities/binders/MM504_spin/com_spinRot.h"
#include "activities/binders/MM504_spin/com_spinTime.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM504_spin {

void MM504_spinBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_startSpin>();
    // com_spinRot binds its nine cells as btn_item, so this class needs registering along with the
    // containers.
    Toolkit::ObjectFactory::Bind<btn_item>();
    Toolkit::ObjectFactory::Bind<com_spinPanel>();
    Toolkit::ObjectFactory::Bind<com_spin>();
    Toolkit::ObjectFactory::Bind<com_spinRot>();
    Toolkit::ObjectFactory::Bind<com_spinTime>();
}

}  // namespace UI::MM504_spin
