#include "data/tables/rewards/SuperNewTables.h"

#include "data/config/VOCheck.h"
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

}  // namespace ProjectApp::Data
