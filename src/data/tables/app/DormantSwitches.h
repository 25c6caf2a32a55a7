#pragma once

#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

// The run-time reading of the build switches of features the game builds but keeps off. Feature
// code reads these instead of CommonConfig, so a test can turn a feature on before start-up and
// drive its screens; the game never writes them.
struct DormantSwitches {
    static inline bool GooglePlayCardUI = CommonConfig::GooglePlayCardUI;
    static inline bool PPRedeemUI = CommonConfig::PPRedeemUI;
};

}  // namespace ProjectApp
