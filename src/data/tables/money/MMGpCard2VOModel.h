/*
 * Gives the MMGpCard2 table its own row and model types over the shared band columns, so that both
 * card tables can be read as the same kind of band.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/money/BaseMMGpcardVO.h"

namespace ProjectApp::Data {

struct MMGpCard2VO : BaseMMGpcardVO {
    using BaseMMGpcardVO::BaseMMGpcardVO;
};
struct MMGpCard2VOField : BaseMMGpcardVOField {};

class MMGpCard2VOModel : public VOVariantModel<MMGpCard2VOModel, MMGpCard2VO, BaseMMGpcardVO> {
  public:
    // Only the table name differs from MMGpCard1's entry; both name the same workbook.
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMGpCard2", "_Excel/通用PP卡/S_实物卡产出数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, MMGpcardHead};
};

}  // namespace ProjectApp::Data
