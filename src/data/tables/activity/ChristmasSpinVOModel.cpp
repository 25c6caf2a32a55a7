/*
 * Maps a drawn value to the wheel segment that shows it, with a zero phone segment as the way out
 * when no range fits. Validation requires that segment, since the landing lookup depends on it.
 */
#include "data/tables/activity/ChristmasSpinVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

// With phone ranges {0, 5} and {5, 10}, a value of 5 lands on the second, because the upper end is
// excluded. A value of 10 fits neither and goes to the fallback, which is a phone segment even
// when cash was asked for.
const ChristmasSpinVO* ChristmasSpinVOModel::GetLandingVO(int32_t segmentType, float value) const {
    const ChristmasSpinVO* landing = VORows::First(
        GetVOList(), [&](const ChristmasSpinVO& row) { return row.Holds(segmentType, value); });
    return landing != nullptr ? landing : GetFallbackVO();
}

const ChristmasSpinVO* ChristmasSpinVOModel::GetFallbackVO() const {
    return VORows::First(GetVOList(), [](const ChristmasSpinVO& row) {
        // The empty test must come before reward[0] is read. The comparison is exact, so a range
        // starting at 0.01 does not qualify.
        return row.type == ChristmasSpinVO::TypePhone && !row.reward.empty() &&
               row.reward[0] == 0.0f;
    });
}

void ChristmasSpinVOModel::Validate() const {
    using Field = ChristmasSpinVOField;
    for (const ChristmasSpinVO& row : GetVOList()) {
        const auto at = static_cast<std::size_t>(row.index);
        VOCheck::Within(row.type, ChristmasSpinVO::TypePhone, ChristmasSpinVO::TypeCash, at,
                        Field::type);
        VOCheck::Range(row.reward, at, Field::reward);
    }
    // Without this segment GetLandingVO can return null.
    VOCheck::Required(GetFallbackVO() != nullptr, "a phone segment starting at 0 (the fallback)");
}

QuorelCore::Data::IVOModel* ChristmasSpinVOModelInstance() {
    return ChristmasSpinVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasSpinVOModel, ProjectApp::Data::ChristmasSpinVO)
