#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "data/tables/VOConstModel.h"

namespace ProjectApp::Data {

// A named constant of SpecialOfferBox: staticKey and staticValue only.
struct SpecialOfferBoxVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

struct SpecialOfferBoxVOField : QuorelCore::Data::BaseVOField {};

class SpecialOfferBoxVOModel
    : public VOConstModel<SpecialOfferBoxVOModel, SpecialOfferBoxVO, SpecialOfferBoxVOStatic> {
  public:
    static constexpr std::string_view Head[] = {"id", "staticKey", "staticValue"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "SpecialOfferBox", "_Excel/游戏配置表/J_积分墙面板宝箱_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::StaticKey};

    // The chests' coin and cash ranges have two ends; the cash chance is in [0, 1].
    void Validate() const override;
};

}  // namespace ProjectApp::Data
