#pragma once

#include <cstdint>
#include <vector>

#include "core/module/BaseModel.h"

namespace ProjectApp {

namespace Data {
struct MMSpinVO;
}  // namespace Data

// The lucky wheel's table and its weighted draw. The drawn cell stays in memory between spins.
class SpinModel : public QuorelCore::BaseModel {
  public:
    static constexpr int32_t CellCount = 9;
    // What GetReward answers for an empty cell and for one extra charge.
    static constexpr int32_t RewardNone = -1;
    static constexpr int32_t RewardAgain = -2;

    // The row drawn last.
    int32_t rewardID = 0;
    // The last offline interval received, in seconds; read right after it is written.
    static inline int64_t offlineTime = 0;

    // The MMSpin rows in wheel order; a table without nine rows is logged.
    std::vector<const Data::MMSpinVO*> GetVoList() const;
    // The row count, or 9 without rows.
    int32_t GetItemCount() const;
    // Draws a row by the weights in force; with no weight at all the previous row stays.
    void SetRewardID();
    // Coins (or dollars for cash) of the drawn row, RewardNone, RewardAgain, or 0 without a row.
    int32_t GetReward() const;
    // The drawn row pays cash: type 2 while the gift switch is on.
    bool IsPpkReward() const;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

  private:
    const Data::MMSpinVO* DrawnRow() const;
};

}  // namespace ProjectApp
