/*
 * Describes the Spin table, with one column list expanded into the row's columns, the field names
 * and the headings.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_SPIN_COLUMNS(X) \
    X(float, rate)             \
    X(int32_t, propID)         \
    X(int32_t, reward)         \
    X(std::string, icon)
// clang-format on

// A segment of an older wheel; no feature reads the table.
struct SpinVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    // Add or reorder columns in the list rather than here, so that the three expansions keep
    // agreeing.
    BRIXEL_VO_COLUMNS(SpinVO, BaseVO, BRIXEL_SPIN_COLUMNS)
};

struct SpinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_SPIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class SpinVOModel : public QuorelCore::Data::BaseVOModel<SpinVOModel, SpinVO> {
  public:
    // The id heading is not in the list, so it is put in front by hand.
    static constexpr std::string_view Head[] = {"id", BRIXEL_SPIN_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "Spin", "_Excel/ppk老配置/Z_转盘表_A.xlsx", QuorelCore::Data::VOIdentifyType::All, Head};
};

}  // namespace ProjectApp::Data
