#pragma once

#include <cstdint>

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseRandomChestVO.h"
#include "data/tables/rewards/RandomChest1VOModel.h"
#include "data/tables/rewards/RandomChest2VOModel.h"

namespace ProjectApp::Data {

class RandomChestVariants
    : public VOVariants<BaseRandomChestVO, RandomChest1VOModel, RandomChest2VOModel> {
  public:
    // The day's cap on chest coins: the first row's coinLimit; 0 on an empty table.
    static int32_t GetCoinLimit(bool configFlag);
};

}  // namespace ProjectApp::Data
