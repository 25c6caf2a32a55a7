#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/VOColumns.h"
#include "data/tables/VOVariants.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_SUPER_NEW_COLUMNS(X) \
    X(int32_t, count)               \
    X(std::vector<int32_t>, coin)
// clang-format on

// A band of the day's big-clear count (SuperNew1 and SuperNew2): the band
// serves counts up to `count`; `coin` is a [low, high) range of the chest's coins.
struct BaseSuperNewVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseSuperNewVO, BaseVO, BRIXEL_SUPER_NEW_COLUMNS)

    // Coins drawn from `coin`: the first element up to but not including the second.
    int32_t DrawCoin() const;

    // Bands ascend with at least one; every range has two ends, low <= high.
    static void Validate(const std::vector<const BaseSuperNewVO*>& rows);
};

struct BaseSuperNewVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_SUPER_NEW_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

struct SuperNew1VO : BaseSuperNewVO {
    using BaseSuperNewVO::BaseSuperNewVO;
};
struct SuperNew2VO : BaseSuperNewVO {
    using BaseSuperNewVO::BaseSuperNewVO;
};
struct SuperNew1VOField : BaseSuperNewVOField {};
struct SuperNew2VOField : BaseSuperNewVOField {};

// The exported sheet has no id column.
inline constexpr std::string_view SuperNewHead[] = {BRIXEL_SUPER_NEW_COLUMNS(BRIXEL_VO_HEAD)};

class SuperNew1VOModel : public VOVariantModel<SuperNew1VOModel, SuperNew1VO, BaseSuperNewVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperNew1", "_Excel/游戏配置表/C_新超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperNewHead};
};

class SuperNew2VOModel : public VOVariantModel<SuperNew2VOModel, SuperNew2VO, BaseSuperNewVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SuperNew2", "_Excel/游戏配置表/C_新超级消除奖励数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, SuperNewHead};
};

class SuperNewVariants : public VOVariants<BaseSuperNewVO, SuperNew1VOModel, SuperNew2VOModel> {
  public:
    // The first band, in the table in force, whose `count` is at least the
    // day's big-clear count; null once the count has passed the last band.
    static const BaseSuperNewVO* GetBand(bool configFlag, int32_t superCount);
};

}  // namespace ProjectApp::Data
