#pragma once

#include <string>

namespace Engine {

enum class GraphicsDeviceType { Null, OpenGLES2, OpenGLES3, Vulkan, OpenGLCore, Metal };

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Facts about the device, process-wide; tests set them.
class Device {
  public:
    // Stable for the machine: a hex digest of its machine id (or of its host
    // name when there is none).
    static std::string UniqueIdentifier();
    static void SetUniqueIdentifier(std::string id);
    // Default: the operating system name and machine kind ("Linux x86_64").
    static std::string Model();
    static void SetModel(std::string model);
    // Default "Headless" / Null: no graphics device in the stand-in.
    static std::string GraphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    static GraphicsDeviceType GraphicsDevice();
    static void SetGraphicsDevice(GraphicsDeviceType type);
    static bool SupportsInstancing();
    static void SetSupportsInstancing(bool supports);
    // Default ReachableViaLocalAreaNetwork.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    // The default vibration; the stand-in counts the requests.
    static void Vibrate();
    static int VibrationCount();

    static void Reset();
};

}  // namespace Engine
