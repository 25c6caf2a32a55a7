#pragma once

#include <string_view>

#include "native/FBMoneyType.h"

namespace ProjectApp {

// The app-events reports of the game.
class FBStatisticUtil {
  public:
    // "fb_mobile_level_achieved" with the parameter "fb_level".
    static void AchieveLevelEvent(std::string_view level);
    // "fb_mobile_spent_credits" with the value to sum and the parameters
    // "fb_content_type" (the money type's name) and "fb_content_id".
    static void SpendCreditsEvent(FBMoneyType contentType, std::string_view contentId,
                                  double value);
};

}  // namespace ProjectApp
