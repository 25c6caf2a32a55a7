#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseSuperRewardVO.h"

namespace ProjectApp::Data {

struct SuperReward1VO : BaseSuperRewardVO {
    using BaseSuperRewardVO::BaseSuperRewardVO;
};
struct SuperReward1VOField : BaseSuperRewardVOField {};

class SuperReward1VOModel
    : public VOVariantModel<SuperReward1VOModel, SuperReward1VO, BaseSuperRewardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperReward1", "_Excel/ppk老配置/C_超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperRewardHead};
};

}  // namespace ProjectApp::Data
