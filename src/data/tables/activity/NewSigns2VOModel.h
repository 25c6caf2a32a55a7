/*
 * Describes the NewSigns2 table; NewSignsVO serves as both row type and variant base, and the
 * headings come from the shared NewSignsHead.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/activity/NewSignsVO.h"

namespace ProjectApp::Data {

class NewSigns2VOModel : public VOVariantModel<NewSigns2VOModel, NewSignsVO, NewSignsVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "NewSigns2", "_Excel/游戏配置表/Q_新的签到配置表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, NewSignsHead};
};

}  // namespace ProjectApp::Data
