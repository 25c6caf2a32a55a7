#pragma once

#include <string>
#include <thread>

#include "engine/app/Device.h"

namespace QuorelCore {

// Facts about the device and the thread the engine runs the game on.
class DeviceConst {
  public:
    // The thread that first used the class; the framework touches it first
    // on the main thread.
    static std::thread::id EngineMainThread();
    static bool IsRunInMainThread() { return std::this_thread::get_id() == EngineMainThread(); }

    static std::string DeviceIdentifier();
    static std::string DeviceModel();
    static bool IsSupportsInstancing();
    static std::string GraphicsDeviceName();
    static Engine::GraphicsDeviceType GraphicsDeviceType();
    // Whether the device reports any reachable network, mobile data, or a
    // local network (Wi-Fi or cable).
    static bool IsCanNetAvailable();
    static bool IsCarrierDataNetwork();
    static bool IsLocalAreaNetwork();
    static bool IsSupportOpenGLES3();
    static bool IsSupportOpenGLES2();
    // Whether the graphics device name contains "MuMu".
    static bool IsAndroidSimulator();
};

}  // namespace QuorelCore
