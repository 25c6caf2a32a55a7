#pragma once

#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_MM_GPCARD_COLUMNS(X)    \
    X(float, level)                    \
    X(std::vector<float>, rewardRange) \
    X(float, rewardAverage)            \
    X(float, probability)              \
    X(float, externalRate)
// clang-format on

// A cash reward band (MMGpCard1, MMGpCard2, MMPaypal): for cash balances up
// to `level`, the range of one reward in dollars, the pivot of its draw and
// the percent chance that a reward is offered at all.
struct BaseMMGpcardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseMMGpcardVO, BaseVO, BRIXEL_MM_GPCARD_COLUMNS)

    // Bands ascend with at least one; every range has two ends, low <= high.
    static void Validate(const std::vector<const BaseMMGpcardVO*>& rows);
};

struct BaseMMGpcardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_MM_GPCARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

inline constexpr std::string_view MMGpcardHead[] = {"id", BRIXEL_MM_GPCARD_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
