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
#define BRIXEL_CHRISTMAS_TASK_COLUMNS(X) \
    X(int32_t, passLevel)                \
    X(float, reward)
// clang-format on

// A seasonal task: done once the player's level reaches passLevel.
struct ChristmasTaskVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasTaskVO, BaseVO, BRIXEL_CHRISTMAS_TASK_COLUMNS)
};

struct ChristmasTaskVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_TASK_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasTaskVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasTaskVOModel, ChristmasTaskVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_TASK_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasTask", "_Excel/圣诞活动/S_圣诞活动任务表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The tasks' share of the phone prize.
    float GetTotalReward() const;
};

}  // namespace ProjectApp::Data
