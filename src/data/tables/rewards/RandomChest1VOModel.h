#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseRandomChestVO.h"

namespace ProjectApp::Data {

struct RandomChest1VO : BaseRandomChestVO {
    using BaseRandomChestVO::BaseRandomChestVO;
};
struct RandomChest1VOField : BaseRandomChestVOField {};

class RandomChest1VOModel
    : public VOVariantModel<RandomChest1VOModel, RandomChest1VO, BaseRandomChestVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "RandomChest1", "_Excel/游戏配置表/S_随机宝箱数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, RandomChestHead};
};

}  // namespace ProjectApp::Data
