#pragma once

#include <memory>
#include <string>

#include "core/app/ChannelType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "native/BaseChannel.h"

namespace Engine {
class LogViewer;
}

namespace QuorelCore {

class ChannelCallBackApi;

// The holder of the native bridge: the current bridge object on "[Channel]" and the build
// channel. Main thread only.
class Channel {
  public:
    // Static set-up of the bridge before anything else; this build needs none.
    static void InitPlatform() {}

    // Replaces an earlier set-up: makes "[Channel]" under "[QuorelFrame]", makes the given
    // bridge (a new AndroidChannel when null) current and starts it on that object, then takes
    // the channel type, the log viewer's gesture count and the debug-version flag from it.
    static void Init(std::shared_ptr<BaseChannel> channel = nullptr);
    // Drops the bridge and its object.
    static void Dispose();

    // Null before Init.
    static BaseChannel* Current() { return current.get(); }
    static int GetChannelType() { return static_cast<int>(CurrType); }
    static std::string GetChannelDefine();
    static ChannelCallBackApi* GetCBApi();

    // LocalDebug for a debug build of the host, otherwise NetRelease.
    static void SetCurrChannelType();
    static inline QuorelPlugin::ChannelType CurrType = QuorelPlugin::ChannelType::LocalDebug;
    static inline bool IsRelease = false;
    static inline Engine::Ref<Engine::SceneObject> ChannelRoot;

    // The launcher's on-screen log viewer, when there is one; the composition root fills it at
    // start-up (the launcher sits above the bridge).
    static inline Engine::LogViewer* (*FindLogsViewer)() = nullptr;

  private:
    static void SetLogsViewerCount();

    static inline std::shared_ptr<BaseChannel> current;
};

}  // namespace QuorelCore
