#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_IAP_COLUMNS(X)   \
    X(std::string, productType) \
    X(std::string, productId)   \
    X(int32_t, count)           \
    X(std::string, text1)       \
    X(std::string, text2)
// clang-format on

// A store product: a one-time product ("Goods") or a subscription ("Subscribe").
struct IAPVO : QuorelCore::Data::BaseVO {
    static constexpr std::string_view Goods = "Goods";
    static constexpr std::string_view Subscribe = "Subscribe";

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(IAPVO, BaseVO, BRIXEL_IAP_COLUMNS)
};

struct IAPVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_IAP_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class IAPVOModel : public QuorelCore::Data::BaseVOModel<IAPVOModel, IAPVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_IAP_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "IAP", "_Excel/通用配置表/Y_应用内购_C.xlsx", QuorelCore::Data::VOIdentifyType::Client,
        Head};

    // The store's product ids of the rows of one product type, in row order.
    std::vector<std::string> GetProductIds(std::string_view productType) const;
    // The VIP subscription: the first "Subscribe" row; null when none.
    const IAPVO* GetVipVO() const;

    // Every product the store is asked about has its id.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
