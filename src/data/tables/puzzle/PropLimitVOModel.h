#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PROP_LIMIT_COLUMNS(X) \
    X(int32_t, propCount)            \
    X(int32_t, propLimit)
// clang-format on

// One step of the prop-use ladder: from `propCount` total uses on, at most
// `propLimit` uses a day.
struct PropLimitVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(PropLimitVO, BaseVO, BRIXEL_PROP_LIMIT_COLUMNS)
};

struct PropLimitVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PROP_LIMIT_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class PropLimitVOModel : public QuorelCore::Data::BaseVOModel<PropLimitVOModel, PropLimitVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_PROP_LIMIT_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PropLimit", "_Excel/通用PP卡/D_道具上限表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};

    // The daily limit for a total of uses: the rows are walked in order up to
    // the first whose threshold exceeds the total, and the last row passed
    // gives the limit; 0 when the first row already exceeds it.
    int32_t GetDailyLimit(int32_t totalUses) const;
    // Whether today's uses have reached that limit; an empty table never limits.
    bool IsPropLimited(int32_t totalUses, int32_t todayUses) const;

    // Thresholds ascend, so the walk's first stop is the right one.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
