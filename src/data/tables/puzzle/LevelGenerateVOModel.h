#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_LEVEL_GENERATE_COLUMNS(X) \
    X(std::vector<int32_t>, countArr)    \
    X(std::vector<int32_t>, weightArr)   \
    X(int32_t, minBlockSize)             \
    X(int32_t, maxBlockSize)             \
    X(float, largeSizeChance)
// clang-format on

// The board generator's settings for one difficulty (the row's id): how many
// same-colour regions it starts, by weight, and how far each one grows.
struct LevelGenerateVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(LevelGenerateVO, BaseVO, BRIXEL_LEVEL_GENERATE_COLUMNS)
};

struct LevelGenerateVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_LEVEL_GENERATE_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class LevelGenerateVOModel
    : public QuorelCore::Data::BaseVOModel<LevelGenerateVOModel, LevelGenerateVO> {
  public:
    // The level flow's difficulty sequences use the difficulties 1 to 5.
    static constexpr int32_t HighestDifficulty = 5;
    // Each start cell rules out its row neighbours, so at most 34 regions
    // always find a start cell on the 100 cells of the board.
    static constexpr int32_t MaxRegions = 34;
    static constexpr int32_t BoardCells = 100;

    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_LEVEL_GENERATE_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "LevelGenerate", "_Excel/游戏配置表/G_关卡生成配置表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // Rows for the difficulties 1 to 5 with ids 1 to n; each row's weights as
    // many as its counts, non-negative and not all zero; counts the generator
    // can place (1 to 34); 1 <= minBlockSize <= maxBlockSize <= 100; a chance in [0, 1].
    void Validate() const override;

  private:
    static void ValidateRow(const LevelGenerateVO& row);
};

}  // namespace ProjectApp::Data
