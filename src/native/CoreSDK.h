#pragma once

namespace QuorelCore {

// The attribution SDK holder.
class CoreSDK {
  public:
    // Static set-up before anything else; this build needs none.
    static void InitPlatform() {}
};

}  // namespace QuorelCore
