/*
 * Picks the wheel band that applies to a player's phone points and checks the table that the
 * choice relies on.
 */
#include "data/tables/activity/ChristmasSpinDataVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

// The search takes the first match in list order, so it needs ascending bands. With phone at 50,
// 80 and 100, 50 points give the first band, 50.5 the second, and 101 gives null, which the caller
// must handle.
const ChristmasSpinDataVO* ChristmasSpinDataVOModel::GetBand(float phonePoints) const {
    return VORows::First(GetVOList(), [phonePoints](const ChristmasSpinDataVO& row) {
        return row.phone >= phonePoints;
    });
}

void ChristmasSpinDataVOModel::Validate() const {
    using Field = ChristmasSpinDataVOField;
    VOCheck::RangedBands(GetVOList(), &ChristmasSpinDataVO::phone, Field::phone,
                         &ChristmasSpinDataVO::rewardRange, Field::rewardRange);
    // RangedBands is given only the phone and rewardRange columns, so the chance is checked
    // separately.
    for (const ChristmasSpinDataVO& row : GetVOList()) {
        VOCheck::Within(row.probability, 0.0f, 1.0f, static_cast<std::size_t>(row.index),
                        Field::probability);
    }
}

QuorelCore::Data::IVOModel* ChristmasSpinDataVOModelInstance() {
    return ChristmasSpinDataVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasSpinDataVOModel,
                       ProjectApp::Data::ChristmasSpinDataVO)
