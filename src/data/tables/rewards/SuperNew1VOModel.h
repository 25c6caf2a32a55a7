#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseSuperNewVO.h"

namespace ProjectApp::Data {

struct SuperNew1VO : BaseSuperNewVO {
    using BaseSuperNewVO::BaseSuperNewVO;
};
struct SuperNew1VOField : BaseSuperNewVOField {};

class SuperNew1VOModel : public VOVariantModel<SuperNew1VOModel, SuperNew1VO, BaseSuperNewVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperNew1", "_Excel/游戏配置表/C_新超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperNewHead};
};

}  // namespace ProjectApp::Data
