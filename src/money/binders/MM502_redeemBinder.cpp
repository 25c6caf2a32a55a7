#include "money/binders/MM502_redeemBinder.h"

#include "money/binders/MM502_redeem/btn_coin.h"
#include "money/binders/MM502_redeem/com_card.h"
#include "money/binders/MM502_redeem/com_cardImg.h"
#include "money/binders/MM502_redeem/com_coin.h"
#include "money/binders/MM502_redeem/com_country_popup.h"
#include "money/binders/MM502_redeem/com_giftWallet.h"
#include "money/binders/MM502_redeem/com_giftWalletIten.h"
#include "money/binders/MM502_redeem/com_login.h"
#include "money/binders/MM502_redeem/com_redeem.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM502_redeem {

void MM502_redeemBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_redeem>();
    Toolkit::ObjectFactory::Bind<com_card>();
    Toolkit::ObjectFactory::Bind<btn_coin>();
    Toolkit::ObjectFactory::Bind<com_cardImg>();
    Toolkit::ObjectFactory::Bind<com_coin>();
    Toolkit::ObjectFactory::Bind<com_login>();
    Toolkit::ObjectFactory::Bind<com_giftWallet>();
    Toolkit::ObjectFactory::Bind<com_giftWalletIten>();
    Toolkit::ObjectFactory::Bind<com_country_popup>();
}

}  // namespace UI::MM502_redeem
