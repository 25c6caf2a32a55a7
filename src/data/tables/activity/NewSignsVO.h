#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_NEW_SIGNS_COLUMNS(X) \
    X(float, reward)                \
    X(int32_t, rewardType)          \
    X(int32_t, interstitial)        \
    X(int32_t, video)
// clang-format on

// One day of the 7-day sign-in (NewSigns1 while the gift switch is on,
// NewSigns2 while it is off); the row at position d - 1 is day d's.
struct NewSignsVO : QuorelCore::Data::BaseVO {
    static constexpr std::size_t Days = 7;
    // rewardType 1 pays cash; interstitial and video 1 go with the claim.
    static constexpr int32_t RewardCash = 1;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(NewSignsVO, BaseVO, BRIXEL_NEW_SIGNS_COLUMNS)

    // Exactly one row per sign-in day; rewards not negative.
    static void Validate(const std::vector<const NewSignsVO*>& rows);
};

struct NewSignsVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_NEW_SIGNS_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

inline constexpr std::string_view NewSignsHead[] = {"id", BRIXEL_NEW_SIGNS_COLUMNS(BRIXEL_VO_HEAD)};

}  // namespace ProjectApp::Data
