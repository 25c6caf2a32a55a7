/*
 * Finds the box reward band for a cash balance and checks the table behind it. The search takes
 * the first match, so it gives the right band only while rewardSum ascends, which Validate
 * enforces before it checks the rows one by one.
 */
#include "data/tables/rewards/PassLevelRewardVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

// The limit itself belongs to the next band: with bands 10 and 20, a balance of 10 gets the second
// and 20 gets null.
const PassLevelRewardVO* PassLevelRewardVOModel::GetBand(float cashBalance) const {
    return VORows::First(GetVOList(), [cashBalance](const PassLevelRewardVO& row) {
        return row.rewardSum > cashBalance;
    });
}

void PassLevelRewardVOModel::Validate() const {
    VOCheck::AtLeastRows(GetVOList(), 1);
    VOCheck::Ascending(GetVOList(), &PassLevelRewardVO::rewardSum,
                       PassLevelRewardVOField::rewardSum);
    for (const PassLevelRewardVO& row : GetVOList()) {
        ValidateRow(row);
    }
}

void PassLevelRewardVOModel::ValidateRow(const PassLevelRewardVO& row) {
    using Field = PassLevelRewardVOField;
    const auto at = static_cast<std::size_t>(row.index);
    VOCheck::Range(row.smallPaypal, at, Field::smallPaypal);
    VOCheck::Range(row.bigPaypal, at, Field::bigPaypal);
    VOCheck::Range(row.samllAmazon, at, Field::samllAmazon);
    VOCheck::Range(row.bigAmazon, at, Field::bigAmazon);
    VOCheck::Length(row.isHaveReward, Boxes, at, Field::isHaveReward);
    // Rows without weighted order may leave the weights empty.
    if (row.isNeedWeight != 0) {
        VOCheck::Length(row.boxRewardWeight, Boxes, at, Field::boxRewardWeight);
    }
    // Both ends are allowed: 0 and 1 pass.
    VOCheck::Within(row.bonusWeight, 0.0f, 1.0f, at, Field::bonusWeight);
}

QuorelCore::Data::IVOModel* PassLevelRewardVOModelInstance() {
    return PassLevelRewardVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassLevelRewardVOModel,
                       ProjectApp::Data::PassLevelRewardVO)
