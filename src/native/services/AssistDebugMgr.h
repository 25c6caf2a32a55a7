#pragma once

#include <string>

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// Sets the global log switch at start, writes the device summary to the log and, when their
// switches are on in a debug build, creates the profiler and console overlays under its object.
// Main thread only.
class AssistDebugMgr : public BaseComponentMgr<AssistDebugMgr> {
  public:
    void Init() override;
    // The device summary as one text.
    static std::string DeviceInfo();
    // Creates the overlays again, as Init does.
    void AssistSetting();

  private:
    static void EnableDebugLog();
    static void PrintDeviceInfo();
    void SetAssistProfiler();
    void SetAssistConsole();
};

}  // namespace QuorelCore
