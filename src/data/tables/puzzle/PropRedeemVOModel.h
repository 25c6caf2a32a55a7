#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PROP_REDEEM_COLUMNS(X)  \
    X(int32_t, Coins)                  \
    X(std::vector<int32_t>, propIndex) \
    X(std::vector<int32_t>, addCount)  \
    X(std::string, IconName)           \
    X(std::string, Title)
// clang-format on

// One item of the prop shop: its price in coins and the props it adds.
struct PropRedeemVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(PropRedeemVO, BaseVO, BRIXEL_PROP_REDEEM_COLUMNS)
};

struct PropRedeemVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PROP_REDEEM_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class PropRedeemVOModel : public QuorelCore::Data::BaseVOModel<PropRedeemVOModel, PropRedeemVO> {
  public:
    // The shop reports purchases of the items 1 to 5; props are numbered 0 to 3.
    static constexpr int32_t MaxItems = 5;
    static constexpr int32_t PropKinds = 4;

    static constexpr std::string_view Head[] = {"id", BRIXEL_PROP_REDEEM_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PropRedeem", "_Excel/游戏配置表/D_道具购买表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // Items 1 to n (at most 5); a price that is not negative; at least one
    // prop per item, each a prop number, with as many positive counts.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
