#pragma once

namespace QuorelCore {

// The native bridge holder.
class Channel {
  public:
    // Static set-up of the bridge before anything else; this build needs none.
    static void InitPlatform() {}
};

}  // namespace QuorelCore
