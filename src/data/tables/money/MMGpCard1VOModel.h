/*
 * Gives the MMGpCard1 table row and model types of its own, while its columns come from the shared
 * band row.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/money/BaseMMGpcardVO.h"

namespace ProjectApp::Data {

struct MMGpCard1VO : BaseMMGpcardVO {
    using BaseMMGpcardVO::BaseMMGpcardVO;
};
struct MMGpCard1VOField : BaseMMGpcardVOField {};

class MMGpCard1VOModel : public VOVariantModel<MMGpCard1VOModel, MMGpCard1VO, BaseMMGpcardVO> {
  public:
    // The head is shared with MMGpCard2 and MMPaypal, so a column change reaches all three tables.
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMGpCard1", "_Excel/通用PP卡/S_实物卡产出数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, MMGpcardHead};
};

}  // namespace ProjectApp::Data
