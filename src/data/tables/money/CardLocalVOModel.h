#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_CARD_LOCAL_COLUMNS(X) \
    X(std::string, Name)             \
    X(std::string, Codename)         \
    X(std::string, currency)         \
    X(float, Value)                  \
    X(int32_t, CardType)             \
    X(std::string, CardName)
// clang-format on

// The exchange rate and card names of one market; `Value` is local money per dollar.
struct CardLocalVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(CardLocalVO, BaseVO, BRIXEL_CARD_LOCAL_COLUMNS)
};

struct CardLocalVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CARD_LOCAL_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class CardLocalVOModel : public QuorelCore::Data::BaseVOModel<CardLocalVOModel, CardLocalVO> {
  public:
    // The rupiah market is the third row; without it readers use 14285 rupiah per dollar.
    static constexpr int32_t RateRowIndex = 2;
    static constexpr float DefaultRate = 14285.0f;

    static constexpr std::string_view Head[] = {"id", BRIXEL_CARD_LOCAL_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "CardLocal", "_Excel/多语言汇率/B_激励本地化_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};

    const CardLocalVO* GetRateVO() const { return GetVOByIndex(RateRowIndex); }
    // The rate row's rupiah per dollar, else DefaultRate.
    float GetRate() const;

    // A rate row, when the table has one, holds a positive rate; a shorter
    // table loads, and its readers take the built-in rate.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
