/*
 * Registers the special offers package's component classes with the object factory so that they
 * can be created as their C++ types.
 */
#include "activities/binders/MM506_SpecialOffersPanelBinder.h"

#include "activities/binders/MM506_SpecialOffersPanel/btn_coin.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_freeChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_videoChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_offerItem.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_promoItem.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialOffers.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM506_SpecialOffersPanel {

// Run this before creating the panel, since its nested parts rely on registration too:
// com_specialOffers holds com_specialChest, which holds both chest buttons. The calls follow the
// addresses, from the one ending in 01 to the one ending in 07.
void MM506_SpecialOffersPanelBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_specialOffers>();
    Toolkit::ObjectFactory::Bind<com_specialChest>();
    Toolkit::ObjectFactory::Bind<btn_freeChest>();
    Toolkit::ObjectFactory::Bind<btn_videoChest>();
    Toolkit::ObjectFactory::Bind<com_offerItem>();
    Toolkit::ObjectFactory::Bind<com_promoItem>();
    Toolkit::ObjectFactory::Bind<btn_coin>();
}

}  // namespace UI::MM506_SpecialOffersPanel
