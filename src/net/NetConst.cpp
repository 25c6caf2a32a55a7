#include "net/NetConst.h"

#include <bit>

#include "native/Channel.h"

namespace QuorelCore {

bool NetConst::IsNetAvailable() {
    BaseChannel* channel = Channel::Current();
    return channel != nullptr && channel->isNetworkAvailable();
}

bool NetConst::IsLittleEndian() {
    return std::endian::native == std::endian::little;
}

void NetConst::AfterInit() {
    AssetsWebUrl.reset();
    LoginWebUrl.reset();
}

}  // namespace QuorelCore
