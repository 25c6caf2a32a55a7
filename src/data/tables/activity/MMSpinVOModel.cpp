/*
 * Draws a wheel segment at random in proportion to the weights that the gift switch selects.
 * DrawSegmentIndex takes the total, picks a number below it and lets GetSegmentIndex walk the rows
 * to find the segment. Validate rejects tables on which that draw could not work.
 */
#include "data/tables/activity/MMSpinVOModel.h"

#include <limits>

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "engine/app/Random.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int64_t MMSpinVOModel::GetTotalWeight(bool giftSwitch) const {
    // Summed in 64 bits so that several large int32_t weights cannot overflow.
    int64_t total = 0;
    for (const MMSpinVO& row : GetVOList()) {
        total += row.GetWeight(giftSwitch);
    }
    return total;
}

int32_t MMSpinVOModel::GetSegmentIndex(bool giftSwitch, int64_t draw) const {
    int64_t sum = 0;
    for (const MMSpinVO& row : GetVOList()) {
        sum += row.GetWeight(giftSwitch);
        // Weights 10, 0, 30: draw 9 gives position 0; draw 10 gives position 2, since 10 > 10
        // fails twice and 40 > 10 holds. The strict comparison keeps a zero weight from being
        // drawn.
        if (sum > draw) {
            return row.index;
        }
    }
    return -1;
}

int32_t MMSpinVOModel::DrawSegmentIndex(bool giftSwitch) const {
    const int64_t total = GetTotalWeight(giftSwitch);
    // Keeps the cast below from cutting off the total.
    if (total <= 0 || total > std::numeric_limits<int32_t>::max()) {
        return -1;
    }
    return GetSegmentIndex(giftSwitch, Engine::Random::Range(0, static_cast<int32_t>(total)));
}

void MMSpinVOModel::Validate() const {
    using Field = MMSpinVOField;
    VOCheck::AtLeastRows(GetVOList(), 1);
    for (const MMSpinVO& row : GetVOList()) {
        const auto at = static_cast<std::size_t>(row.index);
        VOCheck::That(row.weightGiftOpen >= 0, at, Field::weightGiftOpen, "must not be negative");
        VOCheck::That(row.weightGiftClose >= 0, at, Field::weightGiftClose, "must not be negative");
    }
    // Both switch states are checked, as either column may be in force.
    VOCheck::That(GetTotalWeight(true) > 0, 0, Field::weightGiftOpen, "the weights are all zero");
    VOCheck::That(GetTotalWeight(false) > 0, 0, Field::weightGiftClose, "the weights are all zero");
    VOCheck::That(GetTotalWeight(true) <= std::numeric_limits<int32_t>::max(), 0,
                  Field::weightGiftOpen, "the weights are too large to draw from");
    VOCheck::That(GetTotalWeight(false) <= std::numeric_limits<int32_t>::max(), 0,
                  Field::weightGiftClose, "the weights are too large to draw from");
}

QuorelCore::Data::IVOModel* MMSpinVOModelInstance() {
    return MMSpinVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMSpinVOModel, ProjectApp::Data::MMSpinVO)
