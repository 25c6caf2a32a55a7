#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/VOVariants.h"
#include "data/tables/money/BaseMMGpcardVO.h"
#include "data/tables/money/MMGpCard1VOModel.h"
#include "data/tables/money/MMGpCard2VOModel.h"
#include "data/tables/money/MMPaypalVOModel.h"

namespace ProjectApp::Data {

class MMGpcardTables : public VOVariants<BaseMMGpcardVO, MMGpCard1VOModel, MMGpCard2VOModel> {
  public:
    static constexpr int32_t SecondsPerDay = 86400;

    // The bands in force: MMPaypal while the timed cash mode runs (the
    // player's isOpenThisModel is 1 and newTime is below ActiveTime days),
    // else MMGpCard1 above the balance MMGpCardConst's ppkConfigValue and
    // MMGpCard2 at or below it.
    static std::vector<const BaseMMGpcardVO*> RowsInForce(int32_t isOpenThisModel, int32_t newTime,
                                                          float cashBalance);
    // The first band whose level is at or above the balance; null above the last.
    static const BaseMMGpcardVO* GetBand(const std::vector<const BaseMMGpcardVO*>& rows,
                                         float cashBalance);
};

}  // namespace ProjectApp::Data
