#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// One of the seasonal event's tables: its sign-in, its tasks, its wheel's
// segments and the bands of its wheel's phone-point draw. The phone prize is
// complete at 100 points, counting the wheel's points with the sign-in and task sums.

// clang-format off
#define BRIXEL_CHRISTMAS_SIGN_COLUMNS(X) \
    X(float, reward)                     \
    X(int32_t, video)
// clang-format on

// The phone points of one day of the seasonal sign-in (by row position).
struct ChristmasSignVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasSignVO, BaseVO, BRIXEL_CHRISTMAS_SIGN_COLUMNS)
};

struct ChristmasSignVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_SIGN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasSignVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasSignVOModel, ChristmasSignVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_SIGN_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasSign", "_Excel/圣诞活动/S_圣诞签到配置表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The sign-in's share of the phone prize.
    float GetTotalReward() const;
};

}  // namespace ProjectApp::Data
