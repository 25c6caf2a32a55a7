/*
 * Describes the MMSpinConst table as a constant model tied to MMSpinConstVOStatic, whose values
 * its rows supply.
 */
#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/activity/MMSpinConstVOStatic.h"

namespace ProjectApp::Data {

// A named constant of MMSpinConst: key, staticKey and staticValue only.
struct MMSpinConstVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

// Empty because the row adds no columns to the base.
struct MMSpinConstVOField : QuorelCore::Data::BaseVOField {};

class MMSpinConstVOModel
    : public VOConstModel<MMSpinConstVOModel, MMSpinConstVO, MMSpinConstVOStatic> {
  public:
    // Written by hand, as there is no column list to expand.
    static constexpr std::string_view Head[] = {"id", "key", "staticKey", "staticValue"};
    // The index choice matches the key and staticKey headings above.
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMSpinConst", "_Excel/游戏配置表/Z_新转盘常量表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::KeyAndStaticKey};
};

}  // namespace ProjectApp::Data
