#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_ELIMINATE_SCORE_COLUMNS(X) \
    X(int32_t, blocks)                    \
    X(int32_t, score)
// clang-format on

// The score of each block of a cleared group, by its ordinal in the group.
struct EliminateScoreVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(EliminateScoreVO, BaseVO, BRIXEL_ELIMINATE_SCORE_COLUMNS)
};

struct EliminateScoreVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_ELIMINATE_SCORE_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class EliminateScoreVOModel
    : public QuorelCore::Data::BaseVOModel<EliminateScoreVOModel, EliminateScoreVO> {
  public:
    // The largest group: a whole 10 x 10 board.
    static constexpr int32_t MaxGroupSize = 100;

    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_ELIMINATE_SCORE_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "EliminateScore", "_Excel/游戏配置表/X_消除分数统计表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // A cleared group of n blocks scores the rows 1 to n together (0 for n <= 0).
    int32_t GetGroupScore(int32_t count) const;
    // The score of the i-th block of a group; 0 without a row.
    int32_t GetBlockScore(int32_t ordinal) const;

    // Every ordinal from 1 to the largest group has its row.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
