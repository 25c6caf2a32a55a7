#include "net/NetConst.h"

#include <bit>

#include "native/Channel.h"

namespace QuorelCore {

bool NetConst::IsNetAvailable() {
    if (BaseChannel* channel = Channel::Current()) {
        return channel->isNetworkAvailable();
    }
    // Before the bridge starts, the engine's reachability, as the bridge's desktop form reports.
    return BaseChannel::IsEngineNetReachable();
}

bool NetConst::IsLittleEndian() {
    return std::endian::native == std::endian::little;
}

void NetConst::AfterInit() {
    AssetsWebUrl.reset();
    LoginWebUrl.reset();
}

}  // namespace QuorelCore
