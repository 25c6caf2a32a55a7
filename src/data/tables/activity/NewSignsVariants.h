#pragma once

#include <cstdint>

#include "data/tables/VOVariants.h"
#include "data/tables/activity/NewSigns1VOModel.h"
#include "data/tables/activity/NewSigns2VOModel.h"
#include "data/tables/activity/NewSignsVO.h"

namespace ProjectApp::Data {

class NewSignsVariants : public VOVariants<NewSignsVO, NewSigns1VOModel, NewSigns2VOModel> {
  public:
    // Sign-in day d (from 1) of the table in force; null outside the days.
    static const NewSignsVO* GetDayVO(bool giftSwitch, int32_t day);
};

}  // namespace ProjectApp::Data
