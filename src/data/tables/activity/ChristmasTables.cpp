/*
 * Holds the lookups, sums and checks of the four seasonal event tables. A wheel draw uses two of
 * them: GetBand finds the band for the player's current points, and GetLandingVO turns a drawn
 * value into a segment. The sign-in and task totals come from one shared sum, and the Validate
 * methods check the row order and ranges that the lookups rely on.
 */
#include "data/tables/activity/ChristmasTables.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

namespace {

// Works for any row type with a numeric reward member, which lets the sign-in and task tables
// share it. No rows give 0.
template <class V>
float SumOfRewards(const std::vector<V>& rows) {
    float sum = 0.0f;
    for (const V& row : rows) {
        sum += row.reward;
    }
    return sum;
}

}  // namespace

float ChristmasSignVOModel::GetTotalReward() const {
    return SumOfRewards(GetVOList());
}

float ChristmasTaskVOModel::GetTotalReward() const {
    return SumOfRewards(GetVOList());
}

// Segments are tried in list order, so where ranges of one type overlap the earlier row wins. A
// value outside them all, such as 12 with ranges ending at 10, takes the fallback.
const ChristmasSpinVO* ChristmasSpinVOModel::GetLandingVO(int32_t segmentType, float value) const {
    const ChristmasSpinVO* landing = VORows::First(
        GetVOList(), [&](const ChristmasSpinVO& row) { return row.Holds(segmentType, value); });
    return landing != nullptr ? landing : GetFallbackVO();
}

// Returns null if no phone segment starts at exactly 0, and GetLandingVO passes that null on to
// its caller.
const ChristmasSpinVO* ChristmasSpinVOModel::GetFallbackVO() const {
    return VORows::First(GetVOList(), [](const ChristmasSpinVO& row) {
        return row.type == ChristmasSpinVO::TypePhone && !row.reward.empty() &&
               row.reward[0] == 0.0f;
    });
}

void ChristmasSpinVOModel::Validate() const {
    using Field = ChristmasSpinVOField;
    for (const ChristmasSpinVO& row : GetVOList()) {
        const auto at = static_cast<std::size_t>(row.index);
        // The two type constants are adjacent, 1 and 2, so a range check admits exactly these two.
        VOCheck::Within(row.type, ChristmasSpinVO::TypePhone, ChristmasSpinVO::TypeCash, at,
                        Field::type);
        // Holds treats a range with fewer than two ends as matching nothing, so such a segment
        // could never be landed on by value.
        VOCheck::Range(row.reward, at, Field::reward);
    }
    VOCheck::Required(GetFallbackVO() != nullptr, "a phone segment starting at 0 (the fallback)");
}

// The band's upper limit is included: with limits 40 and 90, 40 points stay in the first band and
// 41 move to the second. Points above the last limit give null.
const ChristmasSpinDataVO* ChristmasSpinDataVOModel::GetBand(float phonePoints) const {
    return VORows::First(GetVOList(), [phonePoints](const ChristmasSpinDataVO& row) {
        return row.phone >= phonePoints;
    });
}

void ChristmasSpinDataVOModel::Validate() const {
    using Field = ChristmasSpinDataVOField;
    // GetBand stops at the first limit that is high enough, so a lower limit placed after a higher
    // one would never be chosen.
    VOCheck::RangedBands(GetVOList(), &ChristmasSpinDataVO::phone, Field::phone,
                         &ChristmasSpinDataVO::rewardRange, Field::rewardRange);
    for (const ChristmasSpinDataVO& row : GetVOList()) {
        VOCheck::Within(row.probability, 0.0f, 1.0f, static_cast<std::size_t>(row.index),
                        Field::probability);
    }
}

QuorelCore::Data::IVOModel* ChristmasSignVOModelInstance() {
    return ChristmasSignVOModel::Instance();
}

QuorelCore::Data::IVOModel* ChristmasSpinDataVOModelInstance() {
    return ChristmasSpinDataVOModel::Instance();
}

QuorelCore::Data::IVOModel* ChristmasSpinVOModelInstance() {
    return ChristmasSpinVOModel::Instance();
}

QuorelCore::Data::IVOModel* ChristmasTaskVOModelInstance() {
    return ChristmasTaskVOModel::Instance();
}

}  // namespace ProjectApp::Data

// The readers are expanded outside the namespace, hence the fully qualified names.
BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasSignVOModel, ProjectApp::Data::ChristmasSignVO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasTaskVOModel, ProjectApp::Data::ChristmasTaskVO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasSpinVOModel, ProjectApp::Data::ChristmasSpinVO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasSpinDataVOModel,
                       ProjectApp::Data::ChristmasSpinDataVO)
