#pragma once

#include <memory>

#include "money/config/CustomConfig.h"

namespace Mm::Scripts {

class MmConfig {
  public:
    // Created once by the game's entry, after the application has started.
    static inline std::unique_ptr<MmFacade> customConfig;

    // Creates the settings and copies the two placement names into AdsConfig.
    static void InitConfig();
};

}  // namespace Mm::Scripts
