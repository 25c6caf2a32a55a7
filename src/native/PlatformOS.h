#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "native/BasePlatformOS.h"
#include "native/PlatformOSCallBackApi.h"

namespace QuorelCore {

// The holder of the bridge's platform layer on "[PlatformOS]". Main thread only.
class PlatformOS {
  public:
    // Nothing to set up before the application object exists.
    static void InitPlatform() {}
    // Logs, makes a new "[PlatformOS]" under "[QuorelFrame]" with its receiver and makes the
    // given layer (a new Android layer when null) current. A second run replaces the holder's
    // fields; the earlier object stays in the scene.
    static void Init(std::shared_ptr<BasePlatformOS> platform = nullptr);
    // Clears the current layer.
    static void Dispose();
    static int GetPlatformOSId() { return static_cast<int>(CurrType); }

    // Null before Init.
    static BasePlatformOS* Current() { return current.get(); }

    static inline QuorelPlugin::PlatformOSType CurrType = QuorelPlugin::PlatformOSType::None;
    static inline Engine::Ref<Engine::SceneObject> PlatformOSRoot;
    static inline Engine::Ref<PlatformOSCallBackApi> CBApi;

  private:
    static inline std::shared_ptr<BasePlatformOS> current;
};

}  // namespace QuorelCore
