#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PASS_LEVEL_REWARD_COLUMNS(X)  \
    X(float, rewardSum)                      \
    X(std::vector<float>, smallPaypal)       \
    X(std::vector<float>, bigPaypal)         \
    X(std::vector<float>, samllAmazon)       \
    X(std::vector<float>, bigAmazon)         \
    X(std::vector<int32_t>, boxRewardWeight) \
    X(int32_t, isNeedWeight)                 \
    X(std::vector<int32_t>, isHaveReward)    \
    X(float, bonusPaypal)                    \
    X(float, bonusAmazon)                    \
    X(float, bonusWeight)
// clang-format on

// The four-box cash reward after a level for cash balances below `rewardSum`:
// the ranges of the four boxes, which of them need a video, their order, and
// the bonus once all four are open.
struct PassLevelRewardVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(PassLevelRewardVO, BaseVO, BRIXEL_PASS_LEVEL_REWARD_COLUMNS)
};

struct PassLevelRewardVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_PASS_LEVEL_REWARD_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class PassLevelRewardVOModel
    : public QuorelCore::Data::BaseVOModel<PassLevelRewardVOModel, PassLevelRewardVO> {
  public:
    static constexpr std::size_t Boxes = 4;

    // The exported sheet has no id column.
    static constexpr std::string_view Head[] = {BRIXEL_PASS_LEVEL_REWARD_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassLevelReward", "_Excel/游戏配置表/F_过关翻牌表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The first band, in row order, whose rewardSum is above the cash
    // balance; null at or above the last band.
    const PassLevelRewardVO* GetBand(float cashBalance) const;

    // Bands ascend with at least one; four two-ended box ranges; a video flag
    // per box; a weight per box where the order is drawn by weight; a bonus
    // chance in [0, 1].
    void Validate() const override;

  private:
    static void ValidateRow(const PassLevelRewardVO& row);
};

}  // namespace ProjectApp::Data
