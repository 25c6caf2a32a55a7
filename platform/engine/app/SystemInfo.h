#pragma once

#include <string>

namespace Engine {

// Facts about the machine, read from the system where Linux has them (/proc, /sys), with fixed
// answers where it has none. Safe from any thread.
class SystemInfo {
  public:
    // The processor's model name; "unknown" when the system does not say.
    static std::string ProcessorType();
    static int ProcessorCount();
    // MHz of the first processor; 0 when unknown.
    static int ProcessorFrequency();
    // Whole megabytes of memory.
    static int SystemMemorySize();
    // The graphics API in use ("Null" headless).
    static std::string GraphicsDeviceTypeName();
    // 0 to 1 from the first battery; -1 without one (as a desktop reports).
    static float BatteryLevel();
    // "Charging", "Discharging", "NotCharging", "Full" or "Unknown".
    static std::string BatteryStatus();
    static std::string OperatingSystem();
    // The graphics device beyond its name: memory in megabytes, ids and vendor. Headless there is
    // no device: 0 and empty texts.
    static int GraphicsMemorySize();
    static int GraphicsDeviceID();
    static std::string GraphicsDeviceVendor();
    static int GraphicsDeviceVendorID();
    // The machine's network name ("unknown" when the system does not say) and its kind.
    static std::string DeviceName();
    static std::string DeviceType();
};

}  // namespace Engine
