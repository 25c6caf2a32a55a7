/*
 * Answers questions about the device by passing them to the engine, and remembers which thread
 * asked first. The thread id lives in a static inside EngineMainThread, so the first call to reach
 * it decides the value for the rest of the run. The main thread must therefore get there before
 * any worker does.
 */
#include "util/scene/DeviceConst.h"

namespace QuorelCore {

std::thread::id DeviceConst::EngineMainThread() {
    // Initialised once, on the first call, even if several threads arrive together; later calls
    // return the stored id whatever thread they come from.
    static const std::thread::id first = std::this_thread::get_id();
    return first;
}

// Every member counts as a use of the class, so each one first fixes the
// main thread.

std::string DeviceConst::DeviceIdentifier() {
    EngineMainThread();
    return Engine::Device::UniqueIdentifier();
}

std::string DeviceConst::DeviceModel() {
    EngineMainThread();
    return Engine::Device::Model();
}

bool DeviceConst::IsSupportsInstancing() {
    EngineMainThread();
    return Engine::Device::SupportsInstancing();
}

std::string DeviceConst::GraphicsDeviceName() {
    EngineMainThread();
    return Engine::Device::GraphicsDeviceName();
}

Engine::GraphicsDeviceType DeviceConst::GraphicsDeviceType() {
    EngineMainThread();
    return Engine::Device::GraphicsDevice();
}

bool DeviceConst::IsCanNetAvailable() {
    EngineMainThread();
    // Tests for the absence of a network, so mobile data and a local network both count as
    // available.
    return Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

bool DeviceConst::IsCarrierDataNetwork() {
    EngineMainThread();
    return Engine::Device::InternetReachability() ==
           Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
}

bool DeviceConst::IsLocalAreaNetwork() {
    EngineMainThread();
    return Engine::Device::InternetReachability() ==
           Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool DeviceConst::IsSupportOpenGLES3() {
    // An exact match on the reported type. GraphicsDeviceType() already fixes the main thread, so
    // no separate call is needed.
    return GraphicsDeviceType() == Engine::GraphicsDeviceType::OpenGLES3;
}

bool DeviceConst::IsSupportOpenGLES2() {
    return GraphicsDeviceType() == Engine::GraphicsDeviceType::OpenGLES2;
}

bool DeviceConst::IsAndroidSimulator() {
    return GraphicsDeviceName().find("MuMu") != std::string::npos;
}

}  // namespace QuorelCore
