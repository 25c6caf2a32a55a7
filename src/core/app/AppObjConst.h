#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Names of the framework's fixed root objects, and one slot per object once
// it exists. Every part finds these objects through the slots.
struct AppObjConst {
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    static constexpr const char* QuorelFrameGoName = "[QuorelFrame]";
    static constexpr const char* LauncherGoName = "[Launcher]";
    static constexpr const char* EngineEventSystemGoName = "[EngineEventSystem]";
    static constexpr const char* ApplicationGoName = "[Application]";
    static constexpr const char* PlatformOS = "[PlatformOS]";
    static constexpr const char* Channel = "[Channel]";
    static constexpr const char* EngineSingletonGoName = "[EngineSingleton]";
    static constexpr const char* ComponentMgrGoName = "[ComponentMgr]";
    static constexpr const char* DispatcherGoName = "[Dispatcher]";
    static constexpr const char* LoaderGoName = "[Loader]";
    static constexpr const char* WorldSpaceGoName = "[WorldSpace]";
    static constexpr const char* CameraGoName = "[Camera]";
    static constexpr const char* UIGoName = "[UI]";
    static constexpr const char* UICacheGoName = "[UICache]";
    static constexpr const char* GamePlayGoName = "[GamePlay]";
    // Roots the tween library and the delayed-call scheduler make for themselves.
    static constexpr const char* TweenGoName = "[Tween]";
    static constexpr const char* DelayedCallGoName = "[DelayedCall]";

    static inline ObjectRef QuorelFrameGo;
    static inline ObjectRef LauncherGo;
    static inline ObjectRef EngineEventSystemGo;
    static inline ObjectRef ApplicationGo;
    static inline ObjectRef PlatformOSGo;
    static inline ObjectRef ChannelGo;
    static inline ObjectRef EngineSingletonGo;
    static inline ObjectRef ComponentMgrGo;
    static inline ObjectRef DispatcherGo;
    static inline ObjectRef LoaderGo;
    static inline ObjectRef WorldSpaceGo;
    static inline ObjectRef CameraGo;
    static inline ObjectRef UIGo;
    static inline ObjectRef UICacheGo;
    static inline ObjectRef GamePlayGo;
};

}  // namespace QuorelCore
