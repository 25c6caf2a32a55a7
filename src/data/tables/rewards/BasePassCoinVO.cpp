/*
 * Checks the level coin rows: at least one, with ids that leave no gap for a lookup by level.
 */
#include "data/tables/rewards/BasePassCoinVO.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BasePassCoinVO::Validate(const std::vector<const BasePassCoinVO*>& rows) {
    VOCheck::AtLeastRows(rows, 1);
    VOCheck::IdsRunFromOne(rows);
}

}  // namespace ProjectApp::Data
