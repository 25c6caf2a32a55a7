/*
 * Registers the package's four component classes with the object factory, including com_progress
 * and btn_getReward, which com_reward and com_taskItem hold as children of those exact types and
 * look up during their own construction.
 */
#include "puzzle/screens/binders/G503_longTermRewardBinder.h"

#include "puzzle/screens/binders/G503_longTermReward/btn_getReward.h"
#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"
#include "puzzle/screens/binders/G503_longTermReward/com_reward.h"
#include "puzzle/screens/binders/G503_longTermReward/com_taskItem.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G503_longTermReward {

void G503_longTermRewardBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_progress>();
    Toolkit::ObjectFactory::Bind<com_reward>();
    Toolkit::ObjectFactory::Bind<com_taskItem>();
    Toolkit::ObjectFactory::Bind<btn_getReward>();
}

}  // namespace UI::G503_longTermReward
