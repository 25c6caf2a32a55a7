#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_MM_SPIN_COLUMNS(X) \
    X(int32_t, weightGiftOpen)    \
    X(int32_t, weightGiftClose)   \
    X(int32_t, type)              \
    X(int32_t, rewardCoin)        \
    X(int32_t, rewardPpk)
// clang-format on

// A segment of the lucky wheel, in wheel order, with its weights while the
// gift switch is on and off.
struct MMSpinVO : QuorelCore::Data::BaseVO {
    // 0 nothing; 1 coins; 2 cash with the gift switch on, else coins; 3 an extra spin.
    static constexpr int32_t TypeNone = 0;
    static constexpr int32_t TypeCoin = 1;
    static constexpr int32_t TypeCash = 2;
    static constexpr int32_t TypeExtraSpin = 3;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(MMSpinVO, BaseVO, BRIXEL_MM_SPIN_COLUMNS)

    int32_t GetWeight(bool giftSwitch) const {
        return giftSwitch ? weightGiftOpen : weightGiftClose;
    }
};

struct MMSpinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_MM_SPIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class MMSpinVOModel : public QuorelCore::Data::BaseVOModel<MMSpinVOModel, MMSpinVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_MM_SPIN_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "MMSpin", "_Excel/游戏配置表/Z_新转盘_A.xlsx", QuorelCore::Data::VOIdentifyType::All, Head};

    int64_t GetTotalWeight(bool giftSwitch) const;
    // The position of the segment a draw r in [0, total) lands on: the first
    // whose running sum of the weights in force exceeds r; -1 when none does.
    int32_t GetSegmentIndex(bool giftSwitch, int64_t draw) const;
    // A segment drawn by the weights in force; -1 on a table without weight.
    int32_t DrawSegmentIndex(bool giftSwitch) const;

    // At least one segment; weights not negative and, for either switch, not all zero.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
