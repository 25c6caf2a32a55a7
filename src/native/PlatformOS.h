#pragma once

#include <memory>

#include "native/BasePlatformOS.h"

namespace QuorelCore {

// The holder of the bridge's platform layer on "[PlatformOS]". Main thread only.
class PlatformOS {
  public:
    // Replaces an earlier set-up: logs, makes "[PlatformOS]" under "[QuorelFrame]" and makes the
    // given layer (a new Android layer when null) current.
    static void Init(std::unique_ptr<BasePlatformOS> platform = nullptr);
    static void Dispose();

    // Null before Init.
    static BasePlatformOS* Current() { return current.get(); }

  private:
    static inline std::unique_ptr<BasePlatformOS> current;
};

}  // namespace QuorelCore
