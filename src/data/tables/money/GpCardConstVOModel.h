#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/money/GpCardConstVOStatic.h"

namespace ProjectApp::Data {

// A named constant of GpCardConst: staticKey and staticValue only.
struct GpCardConstVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

struct GpCardConstVOField : QuorelCore::Data::BaseVOField {};

class GpCardConstVOModel
    : public VOConstModel<GpCardConstVOModel, GpCardConstVO, GpCardConstVOStatic> {
  public:
    static constexpr std::size_t PropKinds = 4;
    static constexpr std::string_view Head[] = {"id", "staticKey", "staticValue"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "GpCardConst", "_Excel/ppk老配置/S_实物卡常量表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::StaticKey};

    // The per-prop limits keep one entry for each of the four props.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
