#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_REWARD_SCORES_COLUMNS(X) \
    X(int32_t, rewardScores)
// clang-format on

// The end-of-level bonus, by row position: position k for k blocks left.
struct RewardScoresVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(RewardScoresVO, BaseVO, BRIXEL_REWARD_SCORES_COLUMNS)
};

struct RewardScoresVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_REWARD_SCORES_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class RewardScoresVOModel
    : public QuorelCore::Data::BaseVOModel<RewardScoresVOModel, RewardScoresVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_REWARD_SCORES_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "RewardScores", "_Excel/ppk老配置/T_通关奖励表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The bonus paid with `blocksLeft` blocks on the board: the row at that
    // position, the last row when as many blocks or more are left; 0 on an
    // empty table.
    int32_t GetEndBonus(int32_t blocksLeft) const;

    // At least one row.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
