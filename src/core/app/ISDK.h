#pragma once

namespace QuorelPlugin {

// Marks an object the game lists in AppFacade_Frame.CustomSDK: a platform layer, an attribution
// SDK or a bridge of its own, which the native start-up uses in place of the default.
class ISDK {
  public:
    virtual ~ISDK() = default;
};

}  // namespace QuorelPlugin
