#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// One of the seasonal event's tables: its sign-in, its tasks, its wheel's
// segments and the bands of its wheel's phone-point draw. The phone prize is
// complete at 100 points, counting the wheel's points with the sign-in and task sums.

// clang-format off
#define BRIXEL_CHRISTMAS_SPIN_COLUMNS(X) \
    X(int32_t, type)                     \
    X(std::vector<float>, reward)
// clang-format on

// A segment of the seasonal wheel: phone points (type 1) or cash (type 2),
// standing for the drawn values from reward[0] up to but not including reward[1].
struct ChristmasSpinVO : QuorelCore::Data::BaseVO {
    static constexpr int32_t TypePhone = 1;
    static constexpr int32_t TypeCash = 2;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasSpinVO, BaseVO, BRIXEL_CHRISTMAS_SPIN_COLUMNS)

    bool Holds(int32_t segmentType, float value) const {
        return type == segmentType && reward.size() >= 2 && reward[0] <= value && value < reward[1];
    }
};

struct ChristmasSpinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_SPIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasSpinVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasSpinVOModel, ChristmasSpinVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_SPIN_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasSpin", "_Excel/圣诞活动/S_圣诞活动转盘_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The segment a drawn value lands on: the first of its type whose range
    // holds it, else the first phone segment starting at 0.
    const ChristmasSpinVO* GetLandingVO(int32_t segmentType, float value) const;
    const ChristmasSpinVO* GetFallbackVO() const;

    // Segments of the two types with two-ended ranges, and the fallback segment.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
