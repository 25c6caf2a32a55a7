/*
 * Defines the gpCard1 table on top of a base row type that holds the columns; row, field names and
 * head all come from one column list and so stay in step.
 */
#pragma once

#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_GP_CARD_COLUMNS(X) \
    X(float, reward)              \
    X(float, percent)
// clang-format on

// A gift-card value with its chance; no feature reads the table.
struct baseGpCardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(baseGpCardVO, BaseVO, BRIXEL_GP_CARD_COLUMNS)
};

struct baseGpCardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_GP_CARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

// Adds no columns, only a distinct row type for the model. The constructors are inherited again
// here because C++ does not pass them on through a second level by itself.
struct gpCard1VO : baseGpCardVO {
    using baseGpCardVO::baseGpCardVO;
};
struct gpCard1VOField : baseGpCardVOField {};

class gpCard1VOModel : public QuorelCore::Data::BaseVOModel<gpCard1VOModel, gpCard1VO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_GP_CARD_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "gpCard1", "_Excel/ppk老配置/S_实物卡数值表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

}  // namespace ProjectApp::Data
