#pragma once

#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"
#include "data/tables/VOConstModel.h"
#include "data/tables/app/AppCommonVOStatic.h"

namespace ProjectApp::Data {

// A named constant of the application: staticKey and staticValue only.
struct AppCommonVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
};

struct AppCommonVOField : QuorelCore::Data::BaseVOField {};

class AppCommonVOModel : public VOConstModel<AppCommonVOModel, AppCommonVO, AppCommonVOStatic> {
  public:
    // The prop purchase reports its coins with this row as the table position.
    static constexpr int32_t PropPurchaseRowId = 2;

    static constexpr std::string_view Head[] = {"id", "staticKey", "staticValue"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "AppCommon", "_Excel/游戏配置表/Y_应用通用表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head, QuorelCore::Data::VOIndexes::StaticKey};

    // The rows that justify coin changes (id 2, "GoldBlockReward") exist, and
    // the flying gold's cash range has two ends.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
