#pragma once

#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_GPCARD_COLUMNS(X) \
    X(float, card)
// clang-format on

// The value of the Google Play card the player may be given next, by card id.
struct GPCardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(GPCardVO, BaseVO, BRIXEL_GPCARD_COLUMNS)
};

struct GPCardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_GPCARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class GPCardVOModel : public QuorelCore::Data::BaseVOModel<GPCardVOModel, GPCardVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_GPCARD_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "GPCard", "_Excel/通用配置表/G_谷歌卡表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};

    // Card ids run 1 to n: the player's card id is looked up by id.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
