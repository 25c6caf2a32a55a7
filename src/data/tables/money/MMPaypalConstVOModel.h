/*
 * Describes the table of named constants behind the timed cash mode and ties its rows to the
 * static values that other code reads.
 */
#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"

namespace ProjectApp::Data {

// A named constant of MMPaypalConst: key, staticKey and staticValue only.
struct MMPaypalConstVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

// Empty because the rows add no columns to the base ones.
struct MMPaypalConstVOField : QuorelCore::Data::BaseVOField {};

class MMPaypalConstVOModel
    : public VOConstModel<MMPaypalConstVOModel, MMPaypalConstVO, MMPaypalConstVOStatic> {
  public:
    static constexpr std::string_view Head[] = {"id", "key", "staticKey", "staticValue"};
    // Indexed by both names, since a row carries a key as well as a staticKey; the head lists both
    // columns.
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMPaypalConst", "_Excel/新花样/X_新实物卡常量表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::KeyAndStaticKey};
};

}  // namespace ProjectApp::Data
