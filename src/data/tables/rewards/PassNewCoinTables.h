#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/VOColumns.h"
#include "data/tables/VOVariants.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PASS_NEW_COIN_COLUMNS(X) \
    X(int32_t, level)                   \
    X(std::vector<int32_t>, reward)
// clang-format on

// A level band of the level-complete coins (PassNewCoin1 and PassNewCoin2):
// the band serves the player's levels up to `level`; `reward` is a [low, high) range.
struct BasePassNewCoinVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BasePassNewCoinVO, BaseVO, BRIXEL_PASS_NEW_COIN_COLUMNS)

    // Coins drawn from `reward`: the first element up to but not including the second.
    int32_t DrawReward() const;

    // Bands ascend with at least one; every range has two ends, low <= high.
    static void Validate(const std::vector<const BasePassNewCoinVO*>& rows);
};

struct BasePassNewCoinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PASS_NEW_COIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

struct PassNewCoin1VO : BasePassNewCoinVO {
    using BasePassNewCoinVO::BasePassNewCoinVO;
};
struct PassNewCoin2VO : BasePassNewCoinVO {
    using BasePassNewCoinVO::BasePassNewCoinVO;
};
struct PassNewCoin1VOField : BasePassNewCoinVOField {};
struct PassNewCoin2VOField : BasePassNewCoinVOField {};

// The exported sheet has no id column.
inline constexpr std::string_view PassNewCoinHead[] = {
    BRIXEL_PASS_NEW_COIN_COLUMNS(BRIXEL_VO_HEAD)};

class PassNewCoin1VOModel
    : public VOVariantModel<PassNewCoin1VOModel, PassNewCoin1VO, BasePassNewCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassNewCoin1", "_Excel/游戏配置表/T_新通关金币表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, PassNewCoinHead};
};

class PassNewCoin2VOModel
    : public VOVariantModel<PassNewCoin2VOModel, PassNewCoin2VO, BasePassNewCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassNewCoin2", "_Excel/游戏配置表/T_新通关金币表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, PassNewCoinHead};
};

class PassNewCoinVariants
    : public VOVariants<BasePassNewCoinVO, PassNewCoin1VOModel, PassNewCoin2VOModel> {
  public:
    // The first band, in the table in force, whose `level` is at least the
    // player's level; null when the level is above every band.
    static const BasePassNewCoinVO* GetBand(bool configFlag, int32_t level);
};

}  // namespace ProjectApp::Data
