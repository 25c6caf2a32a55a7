#pragma once

namespace QuorelPlugin {

// The build kind the native host reports.
enum class BuildType { Debug = 1, DebugFormal = 2, Release = 3, All = 4 };

}  // namespace QuorelPlugin
