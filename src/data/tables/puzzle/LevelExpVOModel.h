/*
 * Builds the row type, the field names and the head of the LevelExp table from one column list, so
 * an added or moved column changes all three together.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_LEVEL_EXP_COLUMNS(X) \
    X(int32_t, exp1)                \
    X(int32_t, coin1)               \
    X(int32_t, exp2)                \
    X(int32_t, coin2)
// clang-format on

// Experience and coins per level of an older design; no feature reads it.
struct LevelExpVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(LevelExpVO, BaseVO, BRIXEL_LEVEL_EXP_COLUMNS)
};

struct LevelExpVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_LEVEL_EXP_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class LevelExpVOModel : public QuorelCore::Data::BaseVOModel<LevelExpVOModel, LevelExpVO> {
  public:
    // Puts id in front, since the column list does not contain it; the remaining names keep the
    // list's order: exp1, coin1, exp2, coin2.
    static constexpr std::string_view Head[] = {"id", BRIXEL_LEVEL_EXP_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "LevelExp", "_Excel/ppk老配置/D_等级经验表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

}  // namespace ProjectApp::Data
