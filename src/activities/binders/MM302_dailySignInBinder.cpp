/*
 * Registers the four sign-in classes. Their addresses end in b01, c01, c02 and c03, which explains
 * the order: the button, then the window, the cell and the map.
 */
#include "activities/binders/MM302_dailySignInBinder.h"

#include "activities/binders/MM302_dailySignIn/btn_doubleCoins.h"
#include "activities/binders/MM302_dailySignIn/com_box.h"
#include "activities/binders/MM302_dailySignIn/com_checkIn.h"
#include "activities/binders/MM302_dailySignIn/com_map.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM302_dailySignIn {

void MM302_dailySignInBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_doubleCoins>();
    Toolkit::ObjectFactory::Bind<com_checkIn>();
    Toolkit::ObjectFactory::Bind<com_box>();
    Toolkit::ObjectFactory::Bind<com_map>();
}

}  // namespace UI::MM302_dailySignIn
