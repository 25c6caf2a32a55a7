#pragma once

#include <string_view>

#include "core/mgr/BaseComponentMgr.h"
#include "core/timer/HeavyTimer.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerTimeType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// The manager whose scene object carries every timer component: simple
// timers on its child "SimpleTimers", timers on "Timers" and keyed timers on
// "HeavyTimers", many components to one object.
class TimerMgr : public BaseComponentMgr<TimerMgr> {
  public:
    // Makes the three child objects.
    void Init() override;

    // A new component of that kind on its child object, with SetTimer applied.
    // Asking before Init is a caller error and throws std::logic_error.
    SimpleTimer* CreateSimpleTimer(std::string_view ownerName, TimerTimeType timeType);
    Timer* CreateTimer(std::string_view ownerName, TimerTimeType timeType);
    HeavyTimer* CreateHeavyTimer(std::string_view ownerName, TimerTimeType timeType);

    void OnDestroy() override;

    Engine::Ref<Engine::SceneObject> simpleTimersRoot;
    Engine::Ref<Engine::SceneObject> timersRoot;
    Engine::Ref<Engine::SceneObject> heavyTimersRoot;

  private:
    Engine::SceneObject* MakeChild(const char* name);
    template <class T>
    T* Create(const Engine::Ref<Engine::SceneObject>& root, std::string_view ownerName,
              TimerTimeType timeType);
};

}  // namespace QuorelCore
