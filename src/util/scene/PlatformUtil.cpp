/*
 * Translates the platform the engine reports at run time into one of the class's name constants,
 * or an empty optional, so callers have to handle a platform that has no name here.
 */
#include "util/scene/PlatformUtil.h"

#include "engine/app/Application.h"

namespace QuorelCore {

std::optional<std::string> PlatformUtil::CurrPlatformName() {
    using Engine::RuntimePlatform;
    switch (Engine::Application::Platform()) {
        case RuntimePlatform::OSXPlayer:
            return OSX;
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return Windows;
        case RuntimePlatform::IPhonePlayer:
            return iOS;
        case RuntimePlatform::Android:
            return Android;
        case RuntimePlatform::WebGLPlayer:
            return Webgl;
        default:
            return std::nullopt;
    }
}

}  // namespace QuorelCore
