#pragma once

#include <string>

#include "core/timer/TimerTimeType.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace BrixelTest {

// An engine on a manual clock with frames run at chosen clock readings, for
// the timer components.
class TimerFixture : public EngineFixture {
  protected:
    // Moves the clock on to `seconds` since start-up and runs one frame there.
    void FrameAt(double seconds) {
        Clock().Advance(seconds - Clock().Now());
        Runtime().RunFrame();
    }

    // A timer component of kind T on an object of its own, on `type` (none:
    // the component's own default).
    template <class T>
    T* MakeTimer(QuorelCore::TimerTimeType type) {
        T* timer = MakeBareTimer<T>();
        timer->SetTimer("Test", type);
        return timer;
    }
    template <class T>
    T* MakeBareTimer() {
        return Engine::SceneObject::Create("Timer" + std::to_string(++m_made))->AddComponent<T>();
    }

  private:
    int m_made = 0;
};

}  // namespace BrixelTest
