#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_SUPER_NEW_COLUMNS(X) \
    X(int32_t, count)               \
    X(std::vector<int32_t>, coin)
// clang-format on

// A band of the day's big-clear count (SuperNew1 and SuperNew2): the band
// serves counts up to `count`; `coin` is a [low, high) range of the chest's coins.
struct BaseSuperNewVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseSuperNewVO, BaseVO, BRIXEL_SUPER_NEW_COLUMNS)

    // Coins drawn from `coin`: the first element up to but not including the second.
    int32_t DrawCoin() const;

    // Bands ascend with at least one; every range has two ends, low <= high.
    static void Validate(const std::vector<const BaseSuperNewVO*>& rows);
};

struct BaseSuperNewVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_SUPER_NEW_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

// The exported sheet has no id column.
inline constexpr std::string_view SuperNewHead[] = {BRIXEL_SUPER_NEW_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
