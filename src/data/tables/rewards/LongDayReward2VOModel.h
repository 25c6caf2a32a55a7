/*
 * Declares the second daily task table, whose columns and row rules come from BaseDayRewardVO.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseDayRewardVO.h"

namespace ProjectApp::Data {

// Adds no columns; the separate type keeps these rows distinct from LongDayReward1's.
struct LongDayReward2VO : BaseDayRewardVO {
    using BaseDayRewardVO::BaseDayRewardVO;
};
struct LongDayReward2VOField : BaseDayRewardVOField {};

class LongDayReward2VOModel
    : public VOVariantModel<LongDayReward2VOModel, LongDayReward2VO, BaseDayRewardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "LongDayReward2", "_Excel/游戏配置表/R_日常任务奖励表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, LongDayRewardHead};
};

}  // namespace ProjectApp::Data
