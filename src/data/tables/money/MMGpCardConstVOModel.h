#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"

namespace ProjectApp::Data {

// A named constant of MMGpCardConst: key, staticKey and staticValue only.
struct MMGpCardConstVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

struct MMGpCardConstVOField : QuorelCore::Data::BaseVOField {};

class MMGpCardConstVOModel
    : public VOConstModel<MMGpCardConstVOModel, MMGpCardConstVO, MMGpCardConstVOStatic> {
  public:
    static constexpr std::string_view Head[] = {"id", "key", "staticKey", "staticValue"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMGpCardConst", "_Excel/通用PP卡/S_实物卡常量表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::KeyAndStaticKey};

    // The row "rewardRange" justifies rewards of a fixed cash amount; its range has two ends.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
