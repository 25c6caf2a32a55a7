/*
 * Describes a table of named constants, whose rows carry no columns of their own. The VOConstModel
 * base passes the loaded table to ChristmasSpinConstVOStatic, which is where readers take the
 * values from.
 */
#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/activity/ChristmasSpinConstVOStatic.h"

namespace ProjectApp::Data {

// A named constant of ChristmasSpinConst: key, staticKey and staticValue only.
struct ChristmasSpinConstVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

// Empty because the row struct adds no columns to the base.
struct ChristmasSpinConstVOField : QuorelCore::Data::BaseVOField {};

class ChristmasSpinConstVOModel
    : public VOConstModel<ChristmasSpinConstVOModel, ChristmasSpinConstVO,
                          ChristmasSpinConstVOStatic> {
  public:
    // Spelled out by hand, as there is no column macro to expand.
    static constexpr std::string_view Head[] = {"id", "key", "staticKey", "staticValue"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasSpinConst", "_Excel/圣诞活动/S_圣诞活动常量表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::KeyAndStaticKey};
};

}  // namespace ProjectApp::Data
