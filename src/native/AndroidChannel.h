#pragma once

#include "native/BaseChannel.h"

namespace QuorelCore {

// The Android form of the bridge. Forwarding each operation to the host's "vanto_" methods comes
// with the native host; until then it answers as the desktop form does, under its own name.
class AndroidChannel : public BaseChannel {
  protected:
    void SetChannelDefine() override { channelDefine = "Android"; }
};

}  // namespace QuorelCore
