#pragma once

#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// One of the seasonal event's tables: its sign-in, its tasks, its wheel's
// segments and the bands of its wheel's phone-point draw. The phone prize is
// complete at 100 points, counting the wheel's points with the sign-in and task sums.

// clang-format off
#define BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS(X) \
    X(float, phone)                           \
    X(std::vector<float>, rewardRange)        \
    X(float, rewardAverage)                   \
    X(float, probability)
// clang-format on

// A band of the seasonal wheel's phone-point draw, for points up to `phone`:
// the range of one win, the pivot between wins and the chance (0 to 1) of a win.
struct ChristmasSpinDataVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasSpinDataVO, BaseVO, BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS)
};

struct ChristmasSpinDataVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasSpinDataVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasSpinDataVOModel, ChristmasSpinDataVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasSpinData", "_Excel/圣诞活动/S_圣诞活动转盘数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The first band whose phone is at or above the player's points; null above the last.
    const ChristmasSpinDataVO* GetBand(float phonePoints) const;

    // Bands ascend with two-ended ranges and a chance in [0, 1].
    void Validate() const override;
};

}  // namespace ProjectApp::Data
