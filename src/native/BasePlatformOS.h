#pragma once

namespace QuorelCore {

// The platform layer of the bridge (the host's own set-up calls). Its operations come with the
// native subsystem; this build's Android layer adds nothing to it yet.
class BasePlatformOS {
  public:
    BasePlatformOS() = default;
    BasePlatformOS(const BasePlatformOS&) = delete;
    BasePlatformOS& operator=(const BasePlatformOS&) = delete;
    virtual ~BasePlatformOS() = default;
};

class AndroidPlatformOS : public BasePlatformOS {};

}  // namespace QuorelCore
