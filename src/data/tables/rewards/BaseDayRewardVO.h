#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_LONG_DAY_REWARD_COLUMNS(X)        \
    X(int32_t, daytaskType)                      \
    X(std::string, daytaskDec)                   \
    X(std::vector<int32_t>, daytaskCompleteinfo) \
    X(int32_t, dayrewardType)                    \
    X(float, dayreward)
// clang-format on

// One daily task (LongDayReward1 and LongDayReward2): its kind, the language
// key of its description, its goal and condition, and its reward.
struct BaseDayRewardVO : QuorelCore::Data::BaseVO {
    // 1: a single goal; 2: clear blocks of one colour; 3: make clears of a size.
    static constexpr int32_t TypeGoal = 1;
    static constexpr int32_t TypeColour = 2;
    static constexpr int32_t TypeCombo = 3;
    // dayrewardType 1 pays cash, anything else coins.
    static constexpr int32_t RewardCash = 1;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseDayRewardVO, BaseVO, BRIXEL_LONG_DAY_REWARD_COLUMNS)

    // The colour word of a colour number: 2 green, 3 yellow, 4 purple, 5 red, else blue.
    static std::string_view ColourName(int32_t colour);
    // The localised description (the text of daytaskDec) filled in by the
    // task's kind: the goal; the goal and the colour word of the second entry;
    // the goal and the second entry.
    std::string FormatDescription(std::string_view localised) const;

    // At least one row; kinds 1 to 3 with a description key; a goal in every
    // row, and the second entry a combo task is formatted with.
    static void Validate(const std::vector<const BaseDayRewardVO*>& rows);

  private:
    int32_t Info(std::size_t at) const {
        return at < daytaskCompleteinfo.size() ? daytaskCompleteinfo[at] : 0;
    }
};

struct BaseDayRewardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_LONG_DAY_REWARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

inline constexpr std::string_view LongDayRewardHead[] = {
    "id", BRIXEL_LONG_DAY_REWARD_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
