/*
 * Chooses the cash band table in force for a player, then the band within it that fits a balance.
 */
#include "data/tables/money/MMGpcardTables.h"

#include "data/tables/VORows.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"

namespace ProjectApp::Data {

std::vector<const BaseMMGpcardVO*> MMGpcardTables::RowsInForce(int32_t isOpenThisModel,
                                                               int32_t newTime, float cashBalance) {
    // Widened before multiplying: 2 days give 172800 seconds, but from 24856 days on the product
    // would overflow 32 bits.
    const int64_t modeSeconds =
        static_cast<int64_t>(MMPaypalConstVOStatic::ActiveTime) * SecondsPerDay;
    if (isOpenThisModel == 1 && newTime < modeSeconds) {
        return RowsOf(*MMPaypalVOModel::Instance());
    }
    // True selects MMGpCard1; a balance equal to ppkConfigValue gives false and so MMGpCard2.
    return Rows(cashBalance > static_cast<float>(MMGpCardConstVOStatic::ppkConfigValue));
}

const BaseMMGpcardVO* MMGpcardTables::GetBand(const std::vector<const BaseMMGpcardVO*>& rows,
                                              float cashBalance) {
    // This relies on ascending levels: with levels 10 and 20, a balance of 10 gets the first band
    // and 10.5 the second.
    return VORows::First(
        rows, [cashBalance](const BaseMMGpcardVO& row) { return row.level >= cashBalance; });
}

}  // namespace ProjectApp::Data
