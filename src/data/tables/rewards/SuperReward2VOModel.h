#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseSuperRewardVO.h"

namespace ProjectApp::Data {

struct SuperReward2VO : BaseSuperRewardVO {
    using BaseSuperRewardVO::BaseSuperRewardVO;
};
struct SuperReward2VOField : BaseSuperRewardVOField {};

class SuperReward2VOModel
    : public VOVariantModel<SuperReward2VOModel, SuperReward2VO, BaseSuperRewardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperReward2", "_Excel/ppk老配置/C_超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperRewardHead};
};

}  // namespace ProjectApp::Data
