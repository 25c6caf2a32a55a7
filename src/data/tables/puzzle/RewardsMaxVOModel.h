#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_REWARDS_MAX_COLUMNS(X) \
    X(float, allCashRewardsMax)
// clang-format on

// The cap on the total cash output, in dollars, on the login day of the row's id.
struct RewardsMaxVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(RewardsMaxVO, BaseVO, BRIXEL_REWARDS_MAX_COLUMNS)
};

struct RewardsMaxVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_REWARDS_MAX_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class RewardsMaxVOModel : public QuorelCore::Data::BaseVOModel<RewardsMaxVOModel, RewardsMaxVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_REWARDS_MAX_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "RewardsMax", "_Excel/通用配置表/Z_总产出上限表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The row of login day d: the row of id d while d is below the row count,
    // else the row whose id is the row count (null for a day below 1).
    const RewardsMaxVO* GetDayLimitVO(int32_t loginDay) const;

    // Ids run 1 to n with at least one row; caps are not negative.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
