#pragma once

#include "native/PlatformOSType.h"

namespace QuorelCore {

// The platform layer of the bridge: which kind of platform the game runs on.
class BasePlatformOS {
  public:
    BasePlatformOS() = default;
    BasePlatformOS(const BasePlatformOS&) = delete;
    BasePlatformOS& operator=(const BasePlatformOS&) = delete;
    virtual ~BasePlatformOS() = default;

    virtual QuorelPlugin::PlatformOSType GetPlatformOSType() {
        return QuorelPlugin::PlatformOSType::None;
    }
};

class AndroidPlatformOS : public BasePlatformOS {
  public:
    QuorelPlugin::PlatformOSType GetPlatformOSType() override {
        return QuorelPlugin::PlatformOSType::Android;
    }
};

class WindowPlatformOS : public BasePlatformOS {
  public:
    QuorelPlugin::PlatformOSType GetPlatformOSType() override {
        return QuorelPlugin::PlatformOSType::Window;
    }
};

}  // namespace QuorelCore
