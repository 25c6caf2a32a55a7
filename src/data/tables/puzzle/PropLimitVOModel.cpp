/*
 * Turns the total of prop uses into a daily limit and compares today's uses with it. The search
 * stops early, so it depends on the ascending order that Validate checks.
 */
#include "data/tables/puzzle/PropLimitVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t PropLimitVOModel::GetDailyLimit(int32_t totalUses) const {
    int32_t limit = 0;
    for (const PropLimitVO& row : GetVOList()) {
        // With rows (0, 10) and (50, 5), a total of 49 gives 10 and a total of 50 gives 5.
        if (row.propCount > totalUses) {
            break;
        }
        limit = row.propLimit;
    }
    return limit;
}

bool PropLimitVOModel::IsPropLimited(int32_t totalUses, int32_t todayUses) const {
    // The row count is tested first, because an empty table yields a limit of 0, which even zero
    // uses would reach.
    return GetCount() > 0 && todayUses >= GetDailyLimit(totalUses);
}

void PropLimitVOModel::Validate() const {
    VOCheck::Ascending(GetVOList(), &PropLimitVO::propCount, PropLimitVOField::propCount);
}

QuorelCore::Data::IVOModel* PropLimitVOModelInstance() {
    return PropLimitVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PropLimitVOModel, ProjectApp::Data::PropLimitVO)
