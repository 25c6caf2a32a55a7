#include "native/SDKGlobal.h"

#include "native/Channel.h"
#include "native/CoreSDK.h"

namespace QuorelCore {

void SDKGlobal::InitPlatform() {
    Channel::InitPlatform();
    CoreSDK::InitPlatform();
}

}  // namespace QuorelCore
