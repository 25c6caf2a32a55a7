/*
 * Checks the board generator's settings. Validate first looks at the table as a whole, its row
 * count and ids, and then passes each row to ValidateRow, which needs nothing but the row itself.
 */
#include "data/tables/puzzle/LevelGenerateVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void LevelGenerateVOModel::Validate() const {
    VOCheck::AtLeastRows(GetVOList(), HighestDifficulty);
    VOCheck::IdsRunFromOne(GetVOList());
    for (const LevelGenerateVO& row : GetVOList()) {
        ValidateRow(row);
    }
}

void LevelGenerateVOModel::ValidateRow(const LevelGenerateVO& row) {
    using Field = LevelGenerateVOField;
    const auto at = static_cast<std::size_t>(row.index);
    VOCheck::That(!row.countArr.empty(), at, Field::countArr, "needs at least one count");
    // The loop below reads weightArr with an index bounded by countArr, so it relies on equal
    // lengths.
    VOCheck::Length(row.weightArr, row.countArr.size(), at, Field::weightArr);
    // Summed in 64 bits because two weights of 2000000000 already exceed the int32_t range.
    int64_t total = 0;
    for (std::size_t i = 0; i < row.countArr.size(); ++i) {
        VOCheck::Within(row.countArr[i], 1, MaxRegions, at, Field::countArr);
        VOCheck::That(row.weightArr[i] >= 0, at, Field::weightArr, "weights must not be negative");
        total += row.weightArr[i];
    }
    // Single weights may be zero, which gives that count no share; {0, 3} passes, {0, 0} does not.
    VOCheck::That(total > 0, at, Field::weightArr, "the weights must not all be zero");
    VOCheck::Within(row.minBlockSize, 1, BoardCells, at, Field::minBlockSize);
    // The lower bound is the row's own minimum: a minBlockSize of 4 allows 4 to 100 here.
    VOCheck::Within(row.maxBlockSize, row.minBlockSize, BoardCells, at, Field::maxBlockSize);
    VOCheck::Within(row.largeSizeChance, 0.0f, 1.0f, at, Field::largeSizeChance);
}

QuorelCore::Data::IVOModel* LevelGenerateVOModelInstance() {
    return LevelGenerateVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::LevelGenerateVOModel, ProjectApp::Data::LevelGenerateVO)
