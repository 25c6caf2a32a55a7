#pragma once

#include <string_view>

namespace QuorelCore {

// The switch of the runtime's garbage collector. This runtime frees memory
// deterministically and has no collector, so the mode is only recorded and
// logged as the collector's mode events would be; a requested collection has
// nothing to do.
class GCUtil {
  public:
    enum class GCMode { Disabled = 0, Enabled = 1, Manual = 2 };

    static GCMode Mode();
    static std::string_view ModeName(GCMode mode);

    // Logs "[GCUtil]GCMode: " and the current mode's name.
    static void LogGCMode();
    // Enables the collector, then requests a full collection.
    static void EnableGC();
    static void DisableGC();

  private:
    static void SetMode(GCMode mode);
};

}  // namespace QuorelCore
