#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_LONG_TERM_REWARD_COLUMNS(X) \
    X(int32_t, level_complete)             \
    X(float, reward)
// clang-format on

// One level goal of the account's life, taken in row order: reached at
// `level_complete`, paying `reward` dollars.
struct LongTermRewardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(LongTermRewardVO, BaseVO, BRIXEL_LONG_TERM_REWARD_COLUMNS)
};

struct LongTermRewardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_LONG_TERM_REWARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class LongTermRewardVOModel
    : public QuorelCore::Data::BaseVOModel<LongTermRewardVOModel, LongTermRewardVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_LONG_TERM_REWARD_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "LongTermReward", "_Excel/游戏配置表/C_长期奖励表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};
};

}  // namespace ProjectApp::Data
