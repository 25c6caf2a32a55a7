#pragma once

#include <optional>
#include <string>

namespace QuorelCore {

// The build platform. The build is an Android phone build, so the flags are
// build constants; only CurrPlatformName asks the engine.
class PlatformUtil {
  public:
    static constexpr const char* Windows = "Windows";
    static constexpr const char* Android = "Android";
    static constexpr const char* iOS = "iOS";
    static constexpr const char* OSX = "OSX";
    static constexpr const char* Webgl = "Webgl";

    static constexpr bool IsTestRelease = false;
    static constexpr bool IsEditor = false;
    static constexpr bool IsStandalone = false;
    static constexpr bool IsiOS = false;
    static constexpr bool IsMobilePlatform = true;
    static constexpr bool IsAndroid = true;

    // The running platform's name, which names the platform folder of
    // downloadable asset data: the macOS player "OSX", the Windows player and
    // authoring tool "Windows", iOS "iOS", Android "Android", the browser
    // player "Webgl"; none for any other platform.
    static std::optional<std::string> CurrPlatformName();
};

}  // namespace QuorelCore
