#pragma once

#include <optional>
#include <string>

namespace QuorelCore {

// The network constants.
class NetConst {
  public:
    // Null in every channel type (AfterInit).
    static inline std::optional<std::string> AssetsWebUrl;
    static inline std::optional<std::string> LoginWebUrl;

    // The native bridge's network flag, asked anew on every read.
    static bool IsNetAvailable();
    static bool IsLittleEndian();
    // Clears both web addresses.
    static void AfterInit();
};

}  // namespace QuorelCore
