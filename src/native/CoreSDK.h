#pragma once

namespace QuorelCore {

// The attribution SDK holder.
class CoreSDK {
  public:
    // Static set-up before anything else; this build needs none.
    static void InitPlatform() {}
    // The attribution SDK's start; its calls come with the native subsystem, and this build's
    // layer has nothing to set up.
    static void Init() {}
};

}  // namespace QuorelCore
