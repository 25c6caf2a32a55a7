#pragma once

#include <memory>

#include "native/BaseChannel.h"

namespace QuorelCore {

// Sets up the native-facing holders (platform layer, attribution SDK, bridge).
class SDKGlobal {
  public:
    // Earliest step at launch, before the application object exists.
    static void InitPlatform();
    // The platform layer, the attribution SDK layer and the bridge with the given channel (a new
    // AndroidChannel when null). Custom layers would come from AppFacade_Frame.CustomSDK; this
    // build has none.
    static void Init(std::unique_ptr<BaseChannel> channel = nullptr);
};

}  // namespace QuorelCore
