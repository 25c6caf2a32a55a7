#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PASS_COIN_COLUMNS(X) \
    X(int32_t, reward)
// clang-format on

// Coins of the level chest, one row per level (PassCoin1 and PassCoin2).
struct BasePassCoinVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BasePassCoinVO, BaseVO, BRIXEL_PASS_COIN_COLUMNS)

    // Ids run 1 to n with at least one row: levels are looked up by id.
    static void Validate(const std::vector<const BasePassCoinVO*>& rows);
};

struct BasePassCoinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PASS_COIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

inline constexpr std::string_view PassCoinHead[] = {"id", BRIXEL_PASS_COIN_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
