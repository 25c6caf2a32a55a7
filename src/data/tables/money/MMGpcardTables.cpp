#include "data/tables/money/MMGpcardTables.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BaseMMGpcardVO::Validate(const std::vector<const BaseMMGpcardVO*>& rows) {
    VOCheck::RangedBands(rows, &BaseMMGpcardVO::level, BaseMMGpcardVOField::level,
                         &BaseMMGpcardVO::rewardRange, BaseMMGpcardVOField::rewardRange);
}

std::vector<const BaseMMGpcardVO*> MMGpcardTables::RowsInForce(int32_t isOpenThisModel,
                                                               int32_t newTime, float cashBalance) {
    const int64_t modeSeconds =
        static_cast<int64_t>(MMPaypalConstVOStatic::ActiveTime) * SecondsPerDay;
    if (isOpenThisModel == 1 && newTime < modeSeconds) {
        return RowsOf(*MMPaypalVOModel::Instance());
    }
    return Rows(cashBalance > static_cast<float>(MMGpCardConstVOStatic::ppkConfigValue));
}

const BaseMMGpcardVO* MMGpcardTables::GetBand(const std::vector<const BaseMMGpcardVO*>& rows,
                                              float cashBalance) {
    return VORows::First(
        rows, [cashBalance](const BaseMMGpcardVO& row) { return row.level >= cashBalance; });
}

QuorelCore::Data::IVOModel* MMGpCard1VOModelInstance() {
    return MMGpCard1VOModel::Instance();
}

QuorelCore::Data::IVOModel* MMGpCard2VOModelInstance() {
    return MMGpCard2VOModel::Instance();
}

QuorelCore::Data::IVOModel* MMPaypalVOModelInstance() {
    return MMPaypalVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMGpCard1VOModel, ProjectApp::Data::MMGpCard1VO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMGpCard2VOModel, ProjectApp::Data::MMGpCard2VO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMPaypalVOModel, ProjectApp::Data::MMPaypalVO)
