/*
 * Picks the sign-in table by the gift switch and turns day 7 into position 6.
 */
#include "data/tables/activity/NewSignsVariants.h"

namespace ProjectApp::Data {

const NewSignsVO* NewSignsVariants::GetDayVO(bool giftSwitch, int32_t day) {
    if (giftSwitch) {
        return NewSigns1VOModel::Instance()->GetVOByIndex(day - 1);
    }
    return NewSigns2VOModel::Instance()->GetVOByIndex(day - 1);
}

}  // namespace ProjectApp::Data
