/*
 * Hands the cash bands' level and rewardRange columns, each paired with its field name, to one
 * shared check that works across the rows together.
 */
#include "data/tables/money/BaseMMGpcardVO.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BaseMMGpcardVO::Validate(const std::vector<const BaseMMGpcardVO*>& rows) {
    VOCheck::RangedBands(rows, &BaseMMGpcardVO::level, BaseMMGpcardVOField::level,
                         &BaseMMGpcardVO::rewardRange, BaseMMGpcardVOField::rewardRange);
}

}  // namespace ProjectApp::Data
