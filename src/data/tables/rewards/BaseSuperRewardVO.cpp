/*
 * Checks the super-clear coin rows: at least one, with ids from 1 upward without a gap.
 */
#include "data/tables/rewards/BaseSuperRewardVO.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BaseSuperRewardVO::Validate(const std::vector<const BaseSuperRewardVO*>& rows) {
    VOCheck::AtLeastRows(rows, 1);
    VOCheck::IdsRunFromOne(rows);
}

}  // namespace ProjectApp::Data
