/*
 * Gives a level's target score from the table, or continues it in fixed steps from the last row.
 * Both ways look rows up by id, so they depend on the ids running from one.
 */
#include "data/tables/puzzle/TargetScoresVOModel.h"

#include <algorithm>
#include <limits>

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t TargetScoresVOModel::GetTargetScore(int32_t level) const {
    const int32_t count = GetCount();
    if (level <= count) {
        const TargetScoresVO* row = GetVO(level);
        return row == nullptr ? 0 : row->targetScores;
    }
    // With 10 rows and a last target of 50000, level 12 gives 50000 + 2 x 8000 = 66000. Without a
    // last row the steps start from 0.
    const TargetScoresVO* last = GetVO(count);
    const int64_t base = last == nullptr ? 0 : last->targetScores;
    // Far beyond the table the target stays at the largest score a player can hold.
    const int64_t target = base + static_cast<int64_t>(level - count) * StepBeyondTable;
    // The target is computed in 64 bits and capped before the cast: 300000 levels past the table
    // would add 2400000000, more than int32_t holds.
    return static_cast<int32_t>(std::min<int64_t>(target, std::numeric_limits<int32_t>::max()));
}

void TargetScoresVOModel::Validate() const {
    VOCheck::AtLeastRows(GetVOList(), 1);
    VOCheck::IdsRunFromOne(GetVOList());
}

QuorelCore::Data::IVOModel* TargetScoresVOModelInstance() {
    return TargetScoresVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::TargetScoresVOModel, ProjectApp::Data::TargetScoresVO)
