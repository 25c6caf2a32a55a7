/*
 * Registers the fourteen component classes of the C504_raffle package with the object factory,
 * covering both the screens and the parts nested in them.
 */
#include "activities/binders/C504_raffleBinder.h"

#include "activities/binders/C504_raffle/btn_buy.h"
#include "activities/binders/C504_raffle/com_content.h"
#include "activities/binders/C504_raffle/com_getTicketBanner.h"
#include "activities/binders/C504_raffle/com_getTicketBannerAnim.h"
#include "activities/binders/C504_raffle/com_lotteryRank.h"
#include "activities/binders/C504_raffle/com_lotteryRankItem.h"
#include "activities/binders/C504_raffle/com_lotteryRules.h"
#include "activities/binders/C504_raffle/com_lotteyAwardsChance.h"
#include "activities/binders/C504_raffle/com_pend.h"
#include "activities/binders/C504_raffle/com_playerPortraitLottery.h"
#include "activities/binders/C504_raffle/com_raffle.h"
#include "activities/binders/C504_raffle/com_raffleRewardPop.h"
#include "activities/binders/C504_raffle/com_rules.h"
#include "activities/binders/C504_raffle/com_ticketAndDiamond.h"
#include "toolkit/ObjectFactory.h"

namespace UI::C504_raffle {

// Must run before CreateInstance is called on these classes, or the result is a CastError. A new
// component class in the package needs its own Bind line here.
void C504_raffleBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_raffle>();
    // This class and com_pend are bound by com_raffle as typed children, so registering com_raffle
    // does not replace their own lines.
    Toolkit::ObjectFactory::Bind<com_playerPortraitLottery>();
    Toolkit::ObjectFactory::Bind<com_pend>();
    Toolkit::ObjectFactory::Bind<com_lotteyAwardsChance>();
    Toolkit::ObjectFactory::Bind<com_ticketAndDiamond>();
    // Nested in com_ticketAndDiamond, whose table refers to it by btn_buy::URL.
    Toolkit::ObjectFactory::Bind<btn_buy>();
    Toolkit::ObjectFactory::Bind<com_raffleRewardPop>();
    Toolkit::ObjectFactory::Bind<com_content>();
    Toolkit::ObjectFactory::Bind<com_lotteryRules>();
    Toolkit::ObjectFactory::Bind<com_rules>();
    Toolkit::ObjectFactory::Bind<com_lotteryRank>();
    Toolkit::ObjectFactory::Bind<com_lotteryRankItem>();
    Toolkit::ObjectFactory::Bind<com_getTicketBannerAnim>();
    // Nested in com_getTicketBannerAnim, which holds it as com_getTicket.
    Toolkit::ObjectFactory::Bind<com_getTicketBanner>();
}

}  // namespace UI::C504_raffle
