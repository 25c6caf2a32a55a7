#include "native/SDKGlobal.h"

#include <utility>

#include "native/Channel.h"
#include "native/CoreSDK.h"
#include "native/PlatformOS.h"

namespace QuorelCore {

void SDKGlobal::InitPlatform() {
    Channel::InitPlatform();
    CoreSDK::InitPlatform();
}

void SDKGlobal::Init(std::unique_ptr<BaseChannel> channel) {
    PlatformOS::Init();
    CoreSDK::Init();
    Channel::Init(std::move(channel));
}

}  // namespace QuorelCore
