#include "data/tables/rewards/SuperNewTables.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t BaseSuperNewVO::DrawCoin() const {
    return VORows::DrawBelowHigh(coin);
}

void BaseSuperNewVO::Validate(const std::vector<const BaseSuperNewVO*>& rows) {
    VOCheck::RangedBands(rows, &BaseSuperNewVO::count, BaseSuperNewVOField::count,
                         &BaseSuperNewVO::coin, BaseSuperNewVOField::coin);
}

const BaseSuperNewVO* SuperNewVariants::GetBand(bool configFlag, int32_t superCount) {
    return VORows::First(Rows(configFlag), [superCount](const BaseSuperNewVO& row) {
        return row.count >= superCount;
    });
}

QuorelCore::Data::IVOModel* SuperNew1VOModelInstance() {
    return SuperNew1VOModel::Instance();
}

QuorelCore::Data::IVOModel* SuperNew2VOModelInstance() {
    return SuperNew2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperNew1VOModel, ProjectApp::Data::SuperNew1VO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperNew2VOModel, ProjectApp::Data::SuperNew2VO)
