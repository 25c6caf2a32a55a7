#pragma once

namespace QuorelCore {

// Network facts of the server channel.
struct NetConst {
    // The native bridge's network-available flag; the bridge keeps it current.
    static inline bool IsNetAvailable = true;
};

}  // namespace QuorelCore
