/*
 * Draws chest coins from a count band's range and checks the bands that the draw relies on.
 */
#include "data/tables/rewards/BaseSuperNewVO.h"

#include "data/config/VOCheck.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

// A coin range of 20 and 23 gives 20, 21 or 22.
int32_t BaseSuperNewVO::DrawCoin() const {
    return VORows::DrawBelowHigh(coin);
}

void BaseSuperNewVO::Validate(const std::vector<const BaseSuperNewVO*>& rows) {
    VOCheck::RangedBands(rows, &BaseSuperNewVO::count, BaseSuperNewVOField::count,
                         &BaseSuperNewVO::coin, BaseSuperNewVOField::coin);
}

}  // namespace ProjectApp::Data
