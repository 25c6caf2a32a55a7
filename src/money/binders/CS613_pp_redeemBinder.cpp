#include "money/binders/CS613_pp_redeemBinder.h"

#include "money/binders/CS613_pp_redeem/btn_faceBook.h"
#include "money/binders/CS613_pp_redeem/btn_invite.h"
#include "money/binders/CS613_pp_redeem/com_cashRedeem.h"
#include "money/binders/CS613_pp_redeem/com_giftRedeem.h"
#include "money/binders/CS613_pp_redeem/com_giftWallet.h"
#include "money/binders/CS613_pp_redeem/com_player.h"
#include "money/binders/CS613_pp_redeem/com_pp_login.h"
#include "money/binders/CS613_pp_redeem/com_pp_redeem.h"
#include "toolkit/ObjectFactory.h"

namespace UI::CS613_pp_redeem {

void CS613_pp_redeemBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_pp_redeem>();
    Toolkit::ObjectFactory::Bind<com_giftRedeem>();
    Toolkit::ObjectFactory::Bind<com_player>();
    Toolkit::ObjectFactory::Bind<btn_invite>();
    Toolkit::ObjectFactory::Bind<com_giftWallet>();
    Toolkit::ObjectFactory::Bind<com_pp_login>();
    Toolkit::ObjectFactory::Bind<btn_faceBook>();
    Toolkit::ObjectFactory::Bind<com_cashRedeem>();
}

}  // namespace UI::CS613_pp_redeem
