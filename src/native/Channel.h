#pragma once

#include <memory>

#include "core/app/ChannelType.h"
#include "native/BaseChannel.h"

namespace Engine {
class LogViewer;
}

namespace QuorelCore {

// The holder of the native bridge: the current bridge object on "[Channel]" and the build
// channel. Main thread only.
class Channel {
  public:
    // Static set-up of the bridge before anything else; this build needs none.
    static void InitPlatform() {}

    // Replaces an earlier set-up: makes "[Channel]" under "[QuorelFrame]", makes the given
    // bridge (a new AndroidChannel when null) current and starts it on that object, then takes
    // the channel type, the log viewer's entry count and the debug-version flag from it.
    static void Init(std::unique_ptr<BaseChannel> channel = nullptr);
    // Drops the bridge and its object.
    static void Dispose();

    // Null before Init.
    static BaseChannel* Current() { return current.get(); }

    // LocalDebug for a debug build of the host, otherwise NetRelease.
    static void SetCurrChannelType();
    static inline QuorelPlugin::ChannelType CurrType = QuorelPlugin::ChannelType::LocalDebug;

    // The launcher's on-screen log viewer, when there is one; the composition root fills it at
    // start-up (the launcher sits above the bridge).
    static inline Engine::LogViewer* (*FindLogsViewer)() = nullptr;

  private:
    static void SetLogsViewerCount();

    static inline std::unique_ptr<BaseChannel> current;
};

}  // namespace QuorelCore
