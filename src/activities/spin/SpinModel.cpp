/*
 * Draws a spin result by weight and reports what it is worth. SetRewardID stores the drawn row's
 * index, and GetReward and IsPpkReward look that row up again through DrawnRow, so a draw has to
 * come before either answer describes a new spin. The gift switch affects both the weights and the
 * kind of payment.
 */
#include "activities/spin/SpinModel.h"

#include <algorithm>
#include <climits>

#include "data/tables/activity/MMSpinVOModel.h"
#include "engine/app/Random.h"
#include "money/model/MMGlobal.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

// The pointers borrow the table's own rows, so callers must not delete them.
std::vector<const Data::MMSpinVO*> SpinModel::GetVoList() const {
    std::vector<const Data::MMSpinVO*> rows;
    const Data::MMSpinVOModel* table = Data::MMSpinVOModel::Instance();
    if (table == nullptr) {
        return rows;
    }
    rows.reserve(table->GetVOList().size());
    for (const Data::MMSpinVO& row : table->GetVOList()) {
        rows.push_back(&row);
    }
    if (rows.size() != static_cast<std::size_t>(CellCount)) {
        LogUtil::LogWarningFormat(
            "[SpinModel]MMSpin has {0} rows, {1} needed: a cell without a "
            "row pays nothing",
            rows.size(), CellCount);
    }
    return rows;
}

// Falls back to the cell count for a missing or empty table, which keeps the wheel's angle
// division away from zero.
int32_t SpinModel::GetItemCount() const {
    const Data::MMSpinVOModel* table = Data::MMSpinVOModel::Instance();
    if (table == nullptr || table->GetCount() == 0) {
        return CellCount;
    }
    return table->GetCount();
}

void SpinModel::SetRewardID() {
    const Data::MMSpinVOModel* table = Data::MMSpinVOModel::Instance();
    if (table == nullptr) {
        return;
    }
    const bool giftSwitch = MMGlobal::GiftSwitch();
    // Range takes 32-bit bounds, so a larger total is capped before the cast. A total of zero
    // skips Range and uses 0.
    const int64_t total = std::min<int64_t>(table->GetTotalWeight(giftSwitch), INT32_MAX);
    const int64_t draw = total > 0 ? Engine::Random::Range(0, static_cast<int32_t>(total)) : 0;
    // No weight at all: no row qualifies and the previous one stays.
    if (const int32_t index = table->GetSegmentIndex(giftSwitch, draw); index >= 0) {
        rewardID = index;
    }
}

const Data::MMSpinVO* SpinModel::DrawnRow() const {
    const Data::MMSpinVOModel* table = Data::MMSpinVOModel::Instance();
    return table != nullptr ? table->GetVOByIndex(rewardID) : nullptr;
}

// Amounts and the special codes for an empty cell and another spin share one return value, so
// callers must compare with the codes before paying. A missing row or unknown type gives 0.
int32_t SpinModel::GetReward() const {
    const Data::MMSpinVO* row = DrawnRow();
    if (row == nullptr) {
        return 0;
    }
    switch (row->type) {
        case Data::MMSpinVO::TypeNone:
            return RewardNone;
        case Data::MMSpinVO::TypeExtraSpin:
            return RewardAgain;
        case Data::MMSpinVO::TypeCoin:
            return row->rewardCoin;
        case Data::MMSpinVO::TypeCash:
            return MMGlobal::GiftSwitch() ? row->rewardPpk : row->rewardCoin;
        default:
            return 0;
    }
}

// Tells which unit a cash row's number is in. Like GetReward it reads the switch at the call, so
// the two agree only while the switch stays unchanged.
bool SpinModel::IsPpkReward() const {
    const Data::MMSpinVO* row = DrawnRow();
    return row != nullptr && MMGlobal::GiftSwitch() && row->type == Data::MMSpinVO::TypeCash;
}

}  // namespace ProjectApp
