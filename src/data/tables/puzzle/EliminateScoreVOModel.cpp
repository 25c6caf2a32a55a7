/*
 * Scores a cleared group by adding up one table row per block, so the score of a group grows with
 * each block's ordinal. Validate guards the rows this sum relies on.
 */
#include "data/tables/puzzle/EliminateScoreVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t EliminateScoreVOModel::GetGroupScore(int32_t count) const {
    int32_t sum = 0;
    // With scores 5, 10 and 15 in rows 1 to 3, a count of 3 gives 30; an ordinal without a row
    // adds 0.
    for (int32_t ordinal = 1; ordinal <= count; ++ordinal) {
        sum += GetBlockScore(ordinal);
    }
    return sum;
}

int32_t EliminateScoreVOModel::GetBlockScore(int32_t ordinal) const {
    // The ordinal is looked up as the row's id; the blocks column plays no part.
    const EliminateScoreVO* row = GetVO(ordinal);
    return row == nullptr ? 0 : row->score;
}

void EliminateScoreVOModel::Validate() const {
    VOCheck::AtLeastRows(GetVOList(), MaxGroupSize);
    VOCheck::IdsRunFromOne(GetVOList());
}

QuorelCore::Data::IVOModel* EliminateScoreVOModelInstance() {
    return EliminateScoreVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::EliminateScoreVOModel, ProjectApp::Data::EliminateScoreVO)
