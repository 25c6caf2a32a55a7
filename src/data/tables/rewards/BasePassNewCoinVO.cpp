/*
 * Draws level-complete coins from a band's range and checks the bands that the draw relies on.
 */
#include "data/tables/rewards/BasePassNewCoinVO.h"

#include "data/config/VOCheck.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

// A reward of 5 and 8 gives 5, 6 or 7.
int32_t BasePassNewCoinVO::DrawReward() const {
    return VORows::DrawBelowHigh(reward);
}

void BasePassNewCoinVO::Validate(const std::vector<const BasePassNewCoinVO*>& rows) {
    VOCheck::RangedBands(rows, &BasePassNewCoinVO::level, BasePassNewCoinVOField::level,
                         &BasePassNewCoinVO::reward, BasePassNewCoinVOField::reward);
}

}  // namespace ProjectApp::Data
