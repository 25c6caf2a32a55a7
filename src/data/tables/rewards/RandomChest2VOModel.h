#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseRandomChestVO.h"

namespace ProjectApp::Data {

struct RandomChest2VO : BaseRandomChestVO {
    using BaseRandomChestVO::BaseRandomChestVO;
};
struct RandomChest2VOField : BaseRandomChestVOField {};

class RandomChest2VOModel
    : public VOVariantModel<RandomChest2VOModel, RandomChest2VO, BaseRandomChestVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "RandomChest2", "_Excel/游戏配置表/S_随机宝箱数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, RandomChestHead};
};

}  // namespace ProjectApp::Data
