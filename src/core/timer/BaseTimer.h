#pragma once

#include <string>
#include <string_view>

#include "core/MainLoopOrder.h"
#include "core/timer/TimerTimeType.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// What the three timer components share: a name that tells them apart when
// inspecting the scene, and the clock they read. Each kind runs its own pass
// in Update, once per frame, and never sleeps: its resolution is one frame.
class BaseTimer : public Engine::Component {
  public:
    // timerName = owner name + "_" + the time base's name.
    void SetTimer(std::string_view ownerName, TimerTimeType timeType);
    // The clock of `type` (0 for Null).
    float GetTime() const { return ReadTimerClock(type); }
    // Destroys the component (at the end of the frame); its destruction hook
    // drops every entry.
    void Destroy();

    // Timers run after the buses and before the screens in every frame.
    int ExecutionOrder() const override { return MainLoopOrder::Timer; }

    std::string timerName;
    TimerTimeType type;

  protected:
    explicit BaseTimer(TimerTimeType initialType) : type(initialType) {}
};

}  // namespace QuorelCore
