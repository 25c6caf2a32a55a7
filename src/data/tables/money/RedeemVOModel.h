/*
 * Builds the row type, the field names and the head of the Redeem table from one column list, so a
 * column added there reaches all three in the same order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_REDEEM_COLUMNS(X) \
    X(int32_t, amount)           \
    X(std::string, unit)
// clang-format on

// A card exchange amount; no feature reads the table.
struct RedeemVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(RedeemVO, BaseVO, BRIXEL_REDEEM_COLUMNS)
};

struct RedeemVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_REDEEM_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class RedeemVOModel : public QuorelCore::Data::BaseVOModel<RedeemVOModel, RedeemVO> {
  public:
    // The list leaves out id, so it is put in front by hand; the other names follow in list order.
    static constexpr std::string_view Head[] = {"id", BRIXEL_REDEEM_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "Redeem", "_Excel/通用配置表/P_PP卡兑换_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

}  // namespace ProjectApp::Data
