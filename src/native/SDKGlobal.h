#pragma once

#include <memory>

#include "native/BaseChannel.h"

namespace QuorelCore {

// Sets up the native-facing holders (platform layer, attribution SDK, bridge).
class SDKGlobal {
  public:
    // Earliest step at launch, before the application object exists.
    static void InitPlatform();
    // The platform layer, the attribution SDK and the bridge, in that order: the objects listed
    // in AppFacade_Frame.CustomSDK (the last of each kind; empty entries skipped) or the defaults;
    // a channel given here wins over a listed one.
    static void Init(std::shared_ptr<BaseChannel> customChannel = nullptr);
};

}  // namespace QuorelCore
