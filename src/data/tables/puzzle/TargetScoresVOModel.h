#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_TARGET_SCORES_COLUMNS(X) \
    X(int32_t, targetScores)
// clang-format on

// The score to reach in the level whose number is the row's id.
struct TargetScoresVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(TargetScoresVO, BaseVO, BRIXEL_TARGET_SCORES_COLUMNS)
};

struct TargetScoresVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_TARGET_SCORES_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class TargetScoresVOModel
    : public QuorelCore::Data::BaseVOModel<TargetScoresVOModel, TargetScoresVO> {
  public:
    // Past the table, each level asks this much more than the one before.
    static constexpr int32_t StepBeyondTable = 8000;

    static constexpr std::string_view Head[] = {"id", BRIXEL_TARGET_SCORES_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "TargetScores", "_Excel/游戏配置表/M_目标分数表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // Level L of a table of n rows: row L while L <= n, else (L - n) x 8000 +
    // the target of row n. 0 for a level without a row below the table (L < 1).
    int32_t GetTargetScore(int32_t level) const;

    // Ids run 1 to n with at least one row.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
