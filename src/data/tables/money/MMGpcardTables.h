#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/VOColumns.h"
#include "data/tables/VOVariants.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_MM_GPCARD_COLUMNS(X)    \
    X(float, level)                    \
    X(std::vector<float>, rewardRange) \
    X(float, rewardAverage)            \
    X(float, probability)              \
    X(float, externalRate)
// clang-format on

// A cash reward band (MMGpCard1, MMGpCard2, MMPaypal): for cash balances up
// to `level`, the range of one reward in dollars, the pivot of its draw and
// the percent chance that a reward is offered at all.
struct BaseMMGpcardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseMMGpcardVO, BaseVO, BRIXEL_MM_GPCARD_COLUMNS)

    // Bands ascend with at least one; every range has two ends, low <= high.
    static void Validate(const std::vector<const BaseMMGpcardVO*>& rows);
};

struct BaseMMGpcardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_MM_GPCARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

struct MMGpCard1VO : BaseMMGpcardVO {
    using BaseMMGpcardVO::BaseMMGpcardVO;
};
struct MMGpCard2VO : BaseMMGpcardVO {
    using BaseMMGpcardVO::BaseMMGpcardVO;
};
struct MMPaypalVO : BaseMMGpcardVO {
    using BaseMMGpcardVO::BaseMMGpcardVO;
};
struct MMGpCard1VOField : BaseMMGpcardVOField {};
struct MMGpCard2VOField : BaseMMGpcardVOField {};
struct MMPaypalVOField : BaseMMGpcardVOField {};

inline constexpr std::string_view MMGpcardHead[] = {"id", BRIXEL_MM_GPCARD_COLUMNS(BRIXEL_VO_HEAD)};

class MMGpCard1VOModel : public VOVariantModel<MMGpCard1VOModel, MMGpCard1VO, BaseMMGpcardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMGpCard1", "_Excel/通用PP卡/S_实物卡产出数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, MMGpcardHead};
};

class MMGpCard2VOModel : public VOVariantModel<MMGpCard2VOModel, MMGpCard2VO, BaseMMGpcardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMGpCard2", "_Excel/通用PP卡/S_实物卡产出数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, MMGpcardHead};
};

class MMPaypalVOModel : public VOVariantModel<MMPaypalVOModel, MMPaypalVO, BaseMMGpcardVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMPaypal", "_Excel/新花样/X_新实物卡产出数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, MMGpcardHead};
};

class MMGpcardTables : public VOVariants<BaseMMGpcardVO, MMGpCard1VOModel, MMGpCard2VOModel> {
  public:
    static constexpr int32_t SecondsPerDay = 86400;

    // The bands in force: MMPaypal while the timed cash mode runs (the
    // player's isOpenThisModel is 1 and newTime is below ActiveTime days),
    // else MMGpCard1 above the balance MMGpCardConst's ppkConfigValue and
    // MMGpCard2 at or below it.
    static std::vector<const BaseMMGpcardVO*> RowsInForce(int32_t isOpenThisModel, int32_t newTime,
                                                          float cashBalance);
    // The first band whose level is at or above the balance; null above the last.
    static const BaseMMGpcardVO* GetBand(const std::vector<const BaseMMGpcardVO*>& rows,
                                         float cashBalance);
};

}  // namespace ProjectApp::Data
