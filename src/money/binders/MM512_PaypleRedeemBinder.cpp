/*
 * Registers the package's component classes with the toolkit's object factory, so that components
 * of the package are built as these classes.
 */
#include "money/binders/MM512_PaypleRedeemBinder.h"

#include "money/binders/MM512_PaypleRedeem/btn_redeem.h"
#include "money/binders/MM512_PaypleRedeem/com_balance.h"
#include "money/binders/MM512_PaypleRedeem/com_balanceItem.h"
#include "money/binders/MM512_PaypleRedeem/com_congratulations.h"
#include "money/binders/MM512_PaypleRedeem/com_help.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleInputEmail.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleRedeem.h"
#include "money/binders/MM512_PaypleRedeem/videoSlider.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM512_PaypleRedeem {

// Has to run before any CreateInstance of these classes, which otherwise ends in a CastError. A
// class added to the package needs its own Bind line here for the same reason.
void MM512_PaypleRedeemBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_paypleRedeem>();
    Toolkit::ObjectFactory::Bind<btn_redeem>();
    Toolkit::ObjectFactory::Bind<videoSlider>();
    Toolkit::ObjectFactory::Bind<com_paypleInputEmail>();
    Toolkit::ObjectFactory::Bind<com_help>();
    Toolkit::ObjectFactory::Bind<com_balance>();
    Toolkit::ObjectFactory::Bind<com_balanceItem>();
    Toolkit::ObjectFactory::Bind<com_congratulations>();
}

}  // namespace UI::MM512_PaypleRedeem
