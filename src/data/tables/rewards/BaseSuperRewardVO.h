#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_SUPER_REWARD_COLUMNS(X) \
    X(int32_t, coin)
// clang-format on

// A cycle of super-clear coin values by id (SuperReward1 and SuperReward2).
struct BaseSuperRewardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseSuperRewardVO, BaseVO, BRIXEL_SUPER_REWARD_COLUMNS)

    // Ids run 1 to n with at least one row, so the cycle can restart at 1.
    static void Validate(const std::vector<const BaseSuperRewardVO*>& rows);
};

struct BaseSuperRewardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_SUPER_REWARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

inline constexpr std::string_view SuperRewardHead[] = {"id",
                                                       BRIXEL_SUPER_REWARD_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
