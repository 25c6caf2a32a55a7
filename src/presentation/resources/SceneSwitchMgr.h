#pragma once

#include <cstdint>
#include <functional>

#include "core/bus/Payload.h"
#include "core/mgr/BaseComponentMgr.h"
#include "engine/time/Routine.h"

namespace QuorelCore {

// The component on which the timed steps of a logical scene's entry or switch run as resumable
// routines; it has no phase work of its own. Main thread only.
class SceneSwitchMgr : public BaseComponentMgr<SceneSwitchMgr> {
  public:
    // Logical scenes load no engine scene.
    static constexpr bool IsUseEngineScene = false;
    // A switch waits this long (scaled) before it flushes the dynamic cache.
    static constexpr float SwitchWaitSeconds = 0.1f;

    using LoadCallBack = std::function<void(const Payload&)>;

    // Waits for the next frame, then calls back with the parameter.
    static Engine::Routine OnLoadInitialScene(int32_t index, LoadCallBack callback, Payload param);
    // Waits 0.1 s, empties the dynamic cache, sweeps unused assets, then calls back.
    static Engine::Routine OnLoadScene(int32_t index, LoadCallBack callback, Payload param);

    void SwitchInitialScene(int32_t index, LoadCallBack callback, Payload param);
    void SwitchScene(int32_t index, LoadCallBack callback, Payload param);
};

}  // namespace QuorelCore
