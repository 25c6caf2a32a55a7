#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PASS_NEW_COIN_COLUMNS(X) \
    X(int32_t, level)                   \
    X(std::vector<int32_t>, reward)
// clang-format on

// A level band of the level-complete coins (PassNewCoin1 and PassNewCoin2):
// the band serves the player's levels up to `level`; `reward` is a [low, high) range.
struct BasePassNewCoinVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BasePassNewCoinVO, BaseVO, BRIXEL_PASS_NEW_COIN_COLUMNS)

    // Coins drawn from `reward`: the first element up to but not including the second.
    int32_t DrawReward() const;

    // Bands ascend with at least one; every range has two ends, low <= high.
    static void Validate(const std::vector<const BasePassNewCoinVO*>& rows);
};

struct BasePassNewCoinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PASS_NEW_COIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

// The exported sheet has no id column.
inline constexpr std::string_view PassNewCoinHead[] = {
    BRIXEL_PASS_NEW_COIN_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
