/*
 * Numbers the platforms; PlatformOS::GetPlatformOSId returns that number as an int.
 */
#pragma once

namespace QuorelPlugin {

enum class PlatformOSType { None = 0, Window = 1, Android = 2, iOS = 3 };

}  // namespace QuorelPlugin
