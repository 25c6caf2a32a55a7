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

// Both tables hold the same levels: a level beyond them draws an id up to
// their size and reads it from the table in force, which must have it. Each
// table, when it loads, is checked against the other once that one has rows.
class PassCoin1VOModel : public VOVariantModel<PassCoin1VOModel, PassCoin1VO, BasePassCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassCoin1", "_Excel/ppk老配置/T_通关金币表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        PassCoinHead};

    void Validate() const override;
};

class PassCoin2VOModel : public VOVariantModel<PassCoin2VOModel, PassCoin2VO, BasePassCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassCoin2", "_Excel/ppk老配置/T_通关金币表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        PassCoinHead};

    void Validate() const override;
};

class PassCoinVariants : public VOVariants<BasePassCoinVO, PassCoin1VOModel, PassCoin2VOModel> {
  public:
    // The row of a passed level in the table in force (table 1 while
    // configFlag is set); beyond the larger table, the row of an id drawn
    // uniformly from 1 to its size. Null before the tables load.
    static const BasePassCoinVO* GetPassCoinVO(bool configFlag, int32_t level);

    // Throws the configuration error when a table of `count` rows is loaded
    // beside its variant `other` holding a different number of rows.
    static void CheckSameLevels(int32_t count, std::string_view other, int32_t otherCount);
};

}  // namespace ProjectApp::Data
