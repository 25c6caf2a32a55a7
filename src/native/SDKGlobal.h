#pragma once

namespace QuorelCore {

// Sets up the native-facing holders (platform layer, attribution SDK, bridge).
class SDKGlobal {
  public:
    // Earliest step at launch, before the application object exists.
    static void InitPlatform();
};

}  // namespace QuorelCore
