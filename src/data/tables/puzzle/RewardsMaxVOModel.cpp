/*
 * Finds the cash cap for a login day, holding on to the last row once the days run past the table.
 */
#include "data/tables/puzzle/RewardsMaxVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

const RewardsMaxVO* RewardsMaxVOModel::GetDayLimitVO(int32_t loginDay) const {
    // The row count doubles as the last id, which holds only while ids run from one without gaps.
    // With 7 rows, day 3 reads id 3, and days 7 and 30 both read id 7.
    return GetVO(loginDay < GetCount() ? loginDay : GetCount());
}

void RewardsMaxVOModel::Validate() const {
    VOCheck::AtLeastRows(GetVOList(), 1);
    VOCheck::IdsRunFromOne(GetVOList());
    for (const RewardsMaxVO& row : GetVOList()) {
        VOCheck::That(row.allCashRewardsMax >= 0.0f, static_cast<std::size_t>(row.index),
                      RewardsMaxVOField::allCashRewardsMax, "a cap must not be negative");
    }
}

QuorelCore::Data::IVOModel* RewardsMaxVOModelInstance() {
    return RewardsMaxVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::RewardsMaxVOModel, ProjectApp::Data::RewardsMaxVO)
