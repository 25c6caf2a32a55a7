#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/VOColumns.h"
#include "data/tables/VOVariants.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PASS_COIN_COLUMNS(X) \
    X(int32_t, reward)
// clang-format on

// Coins of the level chest, one row per level (PassCoin1 and PassCoin2).
struct BasePassCoinVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BasePassCoinVO, BaseVO, BRIXEL_PASS_COIN_COLUMNS)

    // Ids run 1 to n with at least one row: levels are looked up by id.
    static void Validate(const std::vector<const BasePassCoinVO*>& rows);
};

struct BasePassCoinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PASS_COIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

struct PassCoin1VO : BasePassCoinVO {
    using BasePassCoinVO::BasePassCoinVO;
};
struct PassCoin2VO : BasePassCoinVO {
    using BasePassCoinVO::BasePassCoinVO;
};
struct PassCoin1VOField : BasePassCoinVOField {};
struct PassCoin2VOField : BasePassCoinVOField {};

inline constexpr std::string_view PassCoinHead[] = {"id", BRIXEL_PASS_COIN_COLUMNS(BRIXEL_VO_HEAD)};

class PassCoin1VOModel : public VOVariantModel<PassCoin1VOModel, PassCoin1VO, BasePassCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassCoin1", "_Excel/ppk老配置/T_通关金币表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        PassCoinHead};
};

class PassCoin2VOModel : public VOVariantModel<PassCoin2VOModel, PassCoin2VO, BasePassCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassCoin2", "_Excel/ppk老配置/T_通关金币表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        PassCoinHead};
};

class PassCoinVariants : public VOVariants<BasePassCoinVO, PassCoin1VOModel, PassCoin2VOModel> {
  public:
    // The row of a passed level in the table in force (table 1 while
    // configFlag is set); beyond the larger table, the row of an id drawn
    // uniformly from 1 to its size. Null when the table in force has no such row.
    static const BasePassCoinVO* GetPassCoinVO(bool configFlag, int32_t level);
};

}  // namespace ProjectApp::Data
