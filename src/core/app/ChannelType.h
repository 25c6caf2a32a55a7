#pragma once

namespace QuorelPlugin {

// The build channel: a local debug build, a review build or the release.
enum class ChannelType { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };

}  // namespace QuorelPlugin
