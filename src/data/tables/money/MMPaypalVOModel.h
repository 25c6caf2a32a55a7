/*
 * Gives the MMPaypal table its own row and model types over the shared band columns, so
 * RowsInForce can return its rows in place of either card table's.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/money/BaseMMGpcardVO.h"

namespace ProjectApp::Data {

struct MMPaypalVO : BaseMMGpcardVO {
    using BaseMMGpcardVO::BaseMMGpcardVO;
};
struct MMPaypalVOField : BaseMMGpcardVOField {};

class MMPaypalVOModel : public VOVariantModel<MMPaypalVOModel, MMPaypalVO, BaseMMGpcardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMPaypal", "_Excel/新花样/X_新实物卡产出数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, MMGpcardHead};
};

}  // namespace ProjectApp::Data
