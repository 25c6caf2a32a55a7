#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/activity/BaseCoinTaskVO.h"
#include "data/tables/activity/CoinTask1VOModel.h"
#include "data/tables/activity/CoinTask2VOModel.h"

namespace ProjectApp::Data {

// Table 1 while the preference configFlag is set, table 2 otherwise.
using CoinTaskVariants = VOVariants<BaseCoinTaskVO, CoinTask1VOModel, CoinTask2VOModel>;

}  // namespace ProjectApp::Data
