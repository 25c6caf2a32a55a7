#pragma once

#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "util/facilities/BaseStackStateComponent.h"
#include "util/facilities/BasicStackMachine.h"

namespace QuorelCore {

// A stack machine that is an engine component: the engine's per-frame, late
// and fixed-step calls step the top state. It holds its states by weak
// handle, so a destroyed state component counts as none. Destroying the
// machine stops the top state.
template <class T>
class StackMachineComponeent : public Engine::Component,
                               public BasicStackMachine<T, Engine::Ref<T>> {
    static_assert(std::is_base_of_v<BaseStackStateComponent, T>,
                  "a stack machine component holds stack state components");

  public:
    void Update() override { this->Tick(); }
    void LateUpdate() override { this->LateTick(); }
    void FixedUpdate() override { this->FixedTick(); }
    void OnDestroy() override { this->StopAll(); }
};

}  // namespace QuorelCore
