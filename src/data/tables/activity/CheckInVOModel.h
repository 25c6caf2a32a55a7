/*
 * Describes the CheckIn table: one macro lists its columns, and the row struct, the field names
 * and the expected head are all expanded from it. A column is therefore added or renamed in that
 * list alone.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_CHECK_IN_COLUMNS(X) \
    X(int32_t, reward)             \
    X(int32_t, interstitial)       \
    X(int32_t, video)
// clang-format on

// An older sign-in's day values; the sign-in reads NewSigns1 and NewSigns2.
struct CheckInVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(CheckInVO, BaseVO, BRIXEL_CHECK_IN_COLUMNS)
};

struct CheckInVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHECK_IN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class CheckInVOModel : public QuorelCore::Data::BaseVOModel<CheckInVOModel, CheckInVO> {
  public:
    // The id is written by hand because the macro lists only the table's own columns.
    static constexpr std::string_view Head[] = {"id", BRIXEL_CHECK_IN_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "CheckIn", "_Excel/通用配置表/Q_签到数值表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

}  // namespace ProjectApp::Data
