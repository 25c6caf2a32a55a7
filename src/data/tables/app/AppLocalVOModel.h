#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_APP_LOCAL_COLUMNS(X) \
    X(int32_t, value)
// clang-format on

// A one-column table of the built-in local document; no feature reads its rows.
struct AppLocalVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(AppLocalVO, BaseVO, BRIXEL_APP_LOCAL_COLUMNS)
};

struct AppLocalVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_APP_LOCAL_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class AppLocalVOModel : public QuorelCore::Data::BaseVOModel<AppLocalVOModel, AppLocalVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_APP_LOCAL_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "AppLocal", "通用配置表/本地配置表/Y_应用本地表_L.xlsx",
        QuorelCore::Data::VOIdentifyType::Local, Head};
};

}  // namespace ProjectApp::Data
