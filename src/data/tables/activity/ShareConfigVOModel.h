#pragma once

#include <string>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_SHARE_CONFIG_COLUMNS(X) \
    X(std::string, jump)               \
    X(std::string, androidLink)
// clang-format on

// A social-media entry of the activity hub: its name (also its icon and text
// key) and the page it opens.
struct ShareConfigVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ShareConfigVO, BaseVO, BRIXEL_SHARE_CONFIG_COLUMNS)
};

struct ShareConfigVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_SHARE_CONFIG_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ShareConfigVOModel : public QuorelCore::Data::BaseVOModel<ShareConfigVOModel, ShareConfigVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_SHARE_CONFIG_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ShareConfig", "_Excel/通用配置表/S_社媒入口_C.xlsx",
        QuorelCore::Data::VOIdentifyType::Client, Head};

    // The first entry with that name; null when none.
    const ShareConfigVO* GetByJump(std::string_view jump) const;

    // An entry without its name is logged; the hub leaves it out.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
