#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseSuperNewVO.h"

namespace ProjectApp::Data {

struct SuperNew2VO : BaseSuperNewVO {
    using BaseSuperNewVO::BaseSuperNewVO;
};
struct SuperNew2VOField : BaseSuperNewVOField {};

class SuperNew2VOModel : public VOVariantModel<SuperNew2VOModel, SuperNew2VO, BaseSuperNewVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperNew2", "_Excel/游戏配置表/C_新超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperNewHead};
};

}  // namespace ProjectApp::Data
