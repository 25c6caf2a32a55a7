#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseDayRewardVO.h"
#include "data/tables/rewards/LongDayReward1VOModel.h"
#include "data/tables/rewards/LongDayReward2VOModel.h"

namespace ProjectApp::Data {

using LongDayRewardVariants =
    VOVariants<BaseDayRewardVO, LongDayReward1VOModel, LongDayReward2VOModel>;

}  // namespace ProjectApp::Data
