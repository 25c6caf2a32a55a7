#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_BASE_PP_CARD_COLUMNS(X)           \
    X(int32_t, type)                             \
    X(int32_t, reward)                           \
    X(std::vector<std::string>, redeemCountries) \
    X(std::vector<std::string>, redeemVers)      \
    X(std::vector<int32_t>, dailyRedeemLimit)    \
    X(int32_t, activeDays)                       \
    X(float, externalRate)
// clang-format on

// A row type with the card columns that no table uses.
struct BasePpCardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BasePpCardVO, BaseVO, BRIXEL_BASE_PP_CARD_COLUMNS)
};

// clang-format off
#define BRIXEL_PP_CARD_COLUMNS(X)                \
    X(int32_t, type)                             \
    X(int32_t, reward)                           \
    X(std::vector<std::string>, redeemCountries) \
    X(std::vector<std::string>, redeemVers)      \
    X(std::vector<int32_t>, dailyRedeemLimit)    \
    X(float, externalRate)                       \
    X(int32_t, activeDays)                       \
    X(int32_t, level)                            \
    X(int32_t, propUseCount)                     \
    X(int32_t, proccessingCount)                 \
    X(int32_t, pendingCount)
// clang-format on

// A cash-out card and its conditions. redeemCountries, redeemVers and
// dailyRedeemLimit run in parallel, one entry per country (or "ALL").
struct PpCardVO : QuorelCore::Data::BaseVO {
    static constexpr std::string_view AllCountries = "ALL";

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(PpCardVO, BaseVO, BRIXEL_PP_CARD_COLUMNS)

    // The entry of an upper-case country code: its own entry, else the "ALL"
    // entry; -1 when neither exists.
    int32_t GetCountryEntry(std::string_view country) const;
};

struct PpCardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PP_CARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class PpCardVOModel : public QuorelCore::Data::BaseVOModel<PpCardVOModel, PpCardVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_PP_CARD_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PpCard", "_Excel/通用PP卡/P_PP卡和亚马逊卡兑换条件表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The three country columns run in parallel, so an entry found in one
    // indexes the other two.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
