/*
 * Declares the first daily task table, whose columns and row rules come from BaseDayRewardVO.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BaseDayRewardVO.h"

namespace ProjectApp::Data {

// Adds no columns; the separate type keeps these rows distinct from LongDayReward2's.
struct LongDayReward1VO : BaseDayRewardVO {
    using BaseDayRewardVO::BaseDayRewardVO;
};
struct LongDayReward1VOField : BaseDayRewardVOField {};

class LongDayReward1VOModel
    : public VOVariantModel<LongDayReward1VOModel, LongDayReward1VO, BaseDayRewardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "LongDayReward1", "_Excel/游戏配置表/R_日常任务奖励表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, LongDayRewardHead};
};

}  // namespace ProjectApp::Data
