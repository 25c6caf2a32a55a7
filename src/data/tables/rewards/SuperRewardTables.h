#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/VOColumns.h"
#include "data/tables/VOVariants.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_SUPER_REWARD_COLUMNS(X) \
    X(int32_t, coin)
// clang-format on

// A cycle of super-clear coin values by id (SuperReward1 and SuperReward2).
struct BaseSuperRewardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseSuperRewardVO, BaseVO, BRIXEL_SUPER_REWARD_COLUMNS)

    // Ids run 1 to n with at least one row, so the cycle can restart at 1.
    static void Validate(const std::vector<const BaseSuperRewardVO*>& rows);
};

struct BaseSuperRewardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_SUPER_REWARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

struct SuperReward1VO : BaseSuperRewardVO {
    using BaseSuperRewardVO::BaseSuperRewardVO;
};
struct SuperReward2VO : BaseSuperRewardVO {
    using BaseSuperRewardVO::BaseSuperRewardVO;
};
struct SuperReward1VOField : BaseSuperRewardVOField {};
struct SuperReward2VOField : BaseSuperRewardVOField {};

inline constexpr std::string_view SuperRewardHead[] = {"id",
                                                       BRIXEL_SUPER_REWARD_COLUMNS(BRIXEL_VO_HEAD)};

class SuperReward1VOModel
    : public VOVariantModel<SuperReward1VOModel, SuperReward1VO, BaseSuperRewardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperReward1", "_Excel/ppk老配置/C_超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperRewardHead};
};

class SuperReward2VOModel
    : public VOVariantModel<SuperReward2VOModel, SuperReward2VO, BaseSuperRewardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperReward2", "_Excel/ppk老配置/C_超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperRewardHead};
};

// One use of the cycle: the row used and the cursor's next value.
struct SuperRewardStep {
    const BaseSuperRewardVO* row = nullptr;
    int32_t nextId = 1;
};

class SuperRewardVariants
    : public VOVariants<BaseSuperRewardVO, SuperReward1VOModel, SuperReward2VOModel> {
  public:
    static const BaseSuperRewardVO* GetVO(bool configFlag, int32_t id);
    // The row of the cursor (preference curSuperRewardId), restarting at id 1
    // when there is none; the cursor then moves one past the id used.
    static SuperRewardStep Next(bool configFlag, int32_t curSuperRewardId);
};

}  // namespace ProjectApp::Data
