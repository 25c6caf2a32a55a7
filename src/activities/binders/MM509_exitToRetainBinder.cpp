/*
 * Registers the five component classes of the exit popup's package in one call, which has to come
 * before the first CreateInstance of the package.
 */
#include "activities/binders/MM509_exitToRetainBinder.h"

#include "activities/binders/MM509_exitToRetain/btn_exit.h"
#include "activities/binders/MM509_exitToRetain/com_have_risk.h"
#include "activities/binders/MM509_exitToRetain/com_retain.h"
#include "activities/binders/MM509_exitToRetain/com_without_risk.h"
#include "activities/binders/MM509_exitToRetain/pb_dollar.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM509_exitToRetain {

void MM509_exitToRetainBinder::BindAll() {
    // Registering the popup alone is not enough: its hook casts nested children to the variant
    // classes, and the plain variant casts one to btn_exit.
    Toolkit::ObjectFactory::Bind<com_retain>();
    Toolkit::ObjectFactory::Bind<com_have_risk>();
    Toolkit::ObjectFactory::Bind<com_without_risk>();
    Toolkit::ObjectFactory::Bind<pb_dollar>();
    Toolkit::ObjectFactory::Bind<btn_exit>();
}

}  // namespace UI::MM509_exitToRetain
