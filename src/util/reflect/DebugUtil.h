#pragma once

#include <string>

namespace QuorelCore {

// Developer diagnostics that reach the phone itself.
class DebugUtil {
  public:
    // Puts `input` on the system clipboard as plain text. Nothing is reported
    // back: copying a text cannot fail on the device.
    static void CopyToClipboard(const std::string& input);
};

}  // namespace QuorelCore
