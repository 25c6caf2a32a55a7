/*
 * Looks up the end-of-level bonus by row position instead of id, which is why Validate asks for a
 * row but does not check the ids.
 */
#include "data/tables/puzzle/RewardScoresVOModel.h"

#include <algorithm>

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t RewardScoresVOModel::GetEndBonus(int32_t blocksLeft) const {
    // Without this exit the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (GetCount() == 0) {
        return 0;
    }
    // With 10 rows, 3 blocks left read position 3, 25 read position 9 and a negative number reads
    // position 0.
    const int32_t position = std::clamp(blocksLeft, 0, GetCount() - 1);
    return GetVOByIndex(position)->rewardScores;
}

void RewardScoresVOModel::Validate() const {
    VOCheck::AtLeastRows(GetVOList(), 1);
}

QuorelCore::Data::IVOModel* RewardScoresVOModelInstance() {
    return RewardScoresVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::RewardScoresVOModel, ProjectApp::Data::RewardScoresVO)
