#include "core/timer/TimerMgr.h"

#include <stdexcept>

#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

void TimerMgr::Init() {
    BaseComponentMgr<TimerMgr>::Init();
    simpleTimersRoot = MakeChild("SimpleTimers");
    timersRoot = MakeChild("Timers");
    heavyTimersRoot = MakeChild("HeavyTimers");
}

Engine::SceneObject* TimerMgr::MakeChild(const char* name) {
    Engine::SceneObject* child = Engine::SceneObject::Create(name);
    SceneObjectExtend::SetParent(child, GetSceneObject(), false);
    return child;
}

template <class T>
T* TimerMgr::Create(const Engine::Ref<Engine::SceneObject>& root, std::string_view ownerName,
                    TimerTimeType timeType) {
    Engine::SceneObject* holder = root.Get();
    if (holder == nullptr) {
        throw std::logic_error("[TimerMgr]a timer was asked for before Init");
    }
    T* timer = holder->AddComponent<T>();
    timer->SetTimer(ownerName, timeType);
    return timer;
}

SimpleTimer* TimerMgr::CreateSimpleTimer(std::string_view ownerName, TimerTimeType timeType) {
    return Create<SimpleTimer>(simpleTimersRoot, ownerName, timeType);
}

Timer* TimerMgr::CreateTimer(std::string_view ownerName, TimerTimeType timeType) {
    return Create<Timer>(timersRoot, ownerName, timeType);
}

HeavyTimer* TimerMgr::CreateHeavyTimer(std::string_view ownerName, TimerTimeType timeType) {
    return Create<HeavyTimer>(heavyTimersRoot, ownerName, timeType);
}

void TimerMgr::OnDestroy() {
    BaseComponentMgr<TimerMgr>::OnDestroy();
    simpleTimersRoot.Reset();
    timersRoot.Reset();
    heavyTimersRoot.Reset();
}

}  // namespace QuorelCore
