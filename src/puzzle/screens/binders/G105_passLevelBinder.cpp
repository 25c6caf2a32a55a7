/*
 * Registers the four classes of the surprise window's package, including the buttons nested in the
 * window.
 */
#include "puzzle/screens/binders/G105_passLevelBinder.h"

#include "puzzle/screens/binders/G105_passLevel/btn_passItem.h"
#include "puzzle/screens/binders/G105_passLevel/btn_rewardItem.h"
#include "puzzle/screens/binders/G105_passLevel/com_passLevelReward.h"
#include "puzzle/screens/binders/G105_passLevel/passRewardItem.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G105_passLevel {

void G105_passLevelBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<btn_passItem>();
    Toolkit::ObjectFactory::Bind<com_passLevelReward>();
    Toolkit::ObjectFactory::Bind<passRewardItem>();
    // Comes last because the order is by item address: the chest's sorts after those of the window
    // and the prize item.
    Toolkit::ObjectFactory::Bind<btn_rewardItem>();
}

}  // namespace UI::G105_passLevel
