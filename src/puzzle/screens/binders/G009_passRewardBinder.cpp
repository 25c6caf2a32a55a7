/*
 * Registers the pass-reward class with the object factory, ahead of any
 * com_passReward::CreateInstance call.
 */
#include "puzzle/screens/binders/G009_passRewardBinder.h"

#include "puzzle/screens/binders/G009_passReward/com_passReward.h"
#include "toolkit/ObjectFactory.h"

namespace UI::G009_passReward {

void G009_passRewardBinder::BindAll() {
    Toolkit::ObjectFactory::Bind<com_passReward>();
}

}  // namespace UI::G009_passReward
