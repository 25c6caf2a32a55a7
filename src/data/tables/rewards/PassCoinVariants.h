#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BasePassCoinVO.h"
#include "data/tables/rewards/PassCoin1VOModel.h"
#include "data/tables/rewards/PassCoin2VOModel.h"

namespace ProjectApp::Data {

class PassCoinVariants : public VOVariants<BasePassCoinVO, PassCoin1VOModel, PassCoin2VOModel> {
  public:
    // The row of a passed level in the table in force (table 1 while
    // configFlag is set); beyond the larger table, the row of an id drawn
    // uniformly from 1 to its size. Null before the tables load.
    static const BasePassCoinVO* GetPassCoinVO(bool configFlag, int32_t level);

    // Throws the configuration error when a table of `count` rows is loaded
    // beside its variant `other` holding a different number of rows.
    static void CheckSameLevels(int32_t count, std::string_view other, int32_t otherCount);
};

}  // namespace ProjectApp::Data
