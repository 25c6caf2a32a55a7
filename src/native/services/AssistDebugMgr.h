#pragma once

#include <string>

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// Sets the global log switch at start and writes the device summary to the log. The profiler and
// console overlays, which need the engine's immediate-mode drawing, are not part of this build.
// Main thread only.
class AssistDebugMgr : public BaseComponentMgr<AssistDebugMgr> {
  public:
    void Init() override;
    // The device summary as one text.
    static std::string DeviceInfo();

  private:
    static void EnableDebugLog();
    static void PrintDeviceInfo();
};

}  // namespace QuorelCore
