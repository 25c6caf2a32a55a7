#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_RANDOM_CHEST_COLUMNS(X) \
    X(int32_t, type)                   \
    X(int32_t, propId)                 \
    X(int32_t, weight)                 \
    X(int32_t, minCoins)               \
    X(int32_t, maxCoins)               \
    X(int32_t, coinLimit)
// clang-format on

// One possible content of the random chest on the board (RandomChest1 and
// RandomChest2), drawn by `weight`: coins from minCoins to maxCoins, or one prop.
struct BaseRandomChestVO : QuorelCore::Data::BaseVO {
    static constexpr int32_t TypeCoins = 1;
    static constexpr int32_t TypeProp = 2;
    static constexpr int32_t PropKinds = 4;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseRandomChestVO, BaseVO, BRIXEL_RANDOM_CHEST_COLUMNS)

    // Coins of a coin row: uniform from minCoins to maxCoins, both included.
    int32_t DrawCoins() const;

    // At least one row; each a coin row with minCoins <= maxCoins or a prop
    // row with a prop number; weights not negative. The draw repeats coin rows
    // once the day's coin cap is reached until a prop row comes, so a prop row
    // of positive weight must exist, or that draw would never end.
    static void Validate(const std::vector<const BaseRandomChestVO*>& rows);
};

struct BaseRandomChestVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_RANDOM_CHEST_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

inline constexpr std::string_view RandomChestHead[] = {"id",
                                                       BRIXEL_RANDOM_CHEST_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
