#pragma once

#include <cstdint>

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseSuperRewardVO.h"
#include "data/tables/rewards/SuperReward1VOModel.h"
#include "data/tables/rewards/SuperReward2VOModel.h"

namespace ProjectApp::Data {

// One use of the cycle: the row used and the cursor's next value.
struct SuperRewardStep {
    const BaseSuperRewardVO* row = nullptr;
    int32_t nextId = 1;
};

class SuperRewardVariants
    : public VOVariants<BaseSuperRewardVO, SuperReward1VOModel, SuperReward2VOModel> {
  public:
    static const BaseSuperRewardVO* GetVO(bool configFlag, int32_t id);
    // The row of the cursor (preference curSuperRewardId), restarting at id 1
    // when there is none; the cursor then moves one past the id used.
    static SuperRewardStep Next(bool configFlag, int32_t curSuperRewardId);
};

}  // namespace ProjectApp::Data
