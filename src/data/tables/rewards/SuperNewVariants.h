#pragma once

#include <cstdint>

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseSuperNewVO.h"
#include "data/tables/rewards/SuperNew1VOModel.h"
#include "data/tables/rewards/SuperNew2VOModel.h"

namespace ProjectApp::Data {

class SuperNewVariants : public VOVariants<BaseSuperNewVO, SuperNew1VOModel, SuperNew2VOModel> {
  public:
    // The first band, in the table in force, whose `count` is at least the
    // day's big-clear count; null once the count has passed the last band.
    static const BaseSuperNewVO* GetBand(bool configFlag, int32_t superCount);
};

}  // namespace ProjectApp::Data
