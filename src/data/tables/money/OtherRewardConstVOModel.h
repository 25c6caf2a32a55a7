#pragma once

#include <string_view>

#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/money/OtherRewardConstVOStatic.h"

namespace ProjectApp::Data {

// A named constant of OtherRewardConst: key, staticKey and staticValue only.
struct OtherRewardConstVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

struct OtherRewardConstVOField : QuorelCore::Data::BaseVOField {};

class OtherRewardConstVOModel
    : public VOConstModel<OtherRewardConstVOModel, OtherRewardConstVO, OtherRewardConstVOStatic> {
  public:
    static constexpr std::string_view Head[] = {"id", "key", "staticKey", "staticValue"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "OtherRewardConst", "_Excel/游戏配置表/Q_VIP等其他奖励区间_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::KeyAndStaticKey};

    // The justifying rows exist and every range has two ends.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
