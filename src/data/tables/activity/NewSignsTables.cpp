/*
 * Checks the sign-in rows, looks up a day in the table the gift switch selects, and exposes both
 * tables' models with their readers.
 */
#include "data/tables/activity/NewSignsTables.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void NewSignsVO::Validate(const std::vector<const NewSignsVO*>& rows) {
    // GetDayVO finds a day by position alone, so a missing or extra row would leave days without a
    // reward or rows without a day.
    VOCheck::ExactRows(rows, Days);
    for (const NewSignsVO* row : rows) {
        // Zero passes; a NaN fails, since its comparison is false.
        VOCheck::That(row->reward >= 0.0f, static_cast<std::size_t>(row->index),
                      NewSignsVOField::reward, "a reward must not be negative");
    }
}

const NewSignsVO* NewSignsVariants::GetDayVO(bool giftSwitch, int32_t day) {
    if (giftSwitch) {
        // Days count from 1 and positions from 0: day 1 reads position 0.
        return NewSigns1VOModel::Instance()->GetVOByIndex(day - 1);
    }
    return NewSigns2VOModel::Instance()->GetVOByIndex(day - 1);
}

QuorelCore::Data::IVOModel* NewSigns1VOModelInstance() {
    return NewSigns1VOModel::Instance();
}

QuorelCore::Data::IVOModel* NewSigns2VOModelInstance() {
    return NewSigns2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::NewSigns1VOModel, ProjectApp::Data::NewSignsVO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::NewSigns2VOModel, ProjectApp::Data::NewSignsVO)
