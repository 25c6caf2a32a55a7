#include "data/tables/rewards/PassNewCoinTables.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t BasePassNewCoinVO::DrawReward() const {
    return VORows::DrawBelowHigh(reward);
}

void BasePassNewCoinVO::Validate(const std::vector<const BasePassNewCoinVO*>& rows) {
    VOCheck::RangedBands(rows, &BasePassNewCoinVO::level, BasePassNewCoinVOField::level,
                         &BasePassNewCoinVO::reward, BasePassNewCoinVOField::reward);
}

const BasePassNewCoinVO* PassNewCoinVariants::GetBand(bool configFlag, int32_t level) {
    return VORows::First(Rows(configFlag),
                         [level](const BasePassNewCoinVO& row) { return row.level >= level; });
}

QuorelCore::Data::IVOModel* PassNewCoin1VOModelInstance() {
    return PassNewCoin1VOModel::Instance();
}

QuorelCore::Data::IVOModel* PassNewCoin2VOModelInstance() {
    return PassNewCoin2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassNewCoin1VOModel, ProjectApp::Data::PassNewCoin1VO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassNewCoin2VOModel, ProjectApp::Data::PassNewCoin2VO)
