/*
 * Describes the PpCardConst table to VOConstModel: its head columns, its source and the StaticKey
 * index.
 */
#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/money/PpCardConstVOStatic.h"

namespace ProjectApp::Data {

// A named constant of PpCardConst: staticKey and staticValue only.
struct PpCardConstVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

struct PpCardConstVOField : QuorelCore::Data::BaseVOField {};

class PpCardConstVOModel
    : public VOConstModel<PpCardConstVOModel, PpCardConstVO, PpCardConstVOStatic> {
  public:
    // Written out by hand, because PpCardConstVO brings no column list of its own from which the
    // names could be generated.
    static constexpr std::string_view Head[] = {"id", "staticKey", "staticValue"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PpCardConst", "_Excel/通用PP卡/P_PP卡常量表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head, QuorelCore::Data::VOIndexes::StaticKey};
};

}  // namespace ProjectApp::Data
