#pragma once

#include <cstdint>

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BasePassNewCoinVO.h"
#include "data/tables/rewards/PassNewCoin1VOModel.h"
#include "data/tables/rewards/PassNewCoin2VOModel.h"

namespace ProjectApp::Data {

class PassNewCoinVariants
    : public VOVariants<BasePassNewCoinVO, PassNewCoin1VOModel, PassNewCoin2VOModel> {
  public:
    // The first band, in the table in force, whose `level` is at least the
    // player's level; null when the level is above every band.
    static const BasePassNewCoinVO* GetBand(bool configFlag, int32_t level);
};

}  // namespace ProjectApp::Data
