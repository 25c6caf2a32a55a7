#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace QuorelCore {

// Runs a callback with its object once `duration` seconds of scaled time have passed since the
// component started (or since Execute). Timing restarts from 0 each time the component is
// enabled again, so a pooled effect object times each of its uses.
class EffectTask : public Engine::Component {
  public:
    float duration = 2;
    // Kept for the effect templates that set it; the timing does not read it.
    bool isFollowObj = true;
    std::function<void(Engine::SceneObject*)> taskFunc;

    // Starts timing again; a duration of 0 runs the task at once.
    void Execute();
    // Stops timing and zeroes the elapsed time.
    void Reset();

    bool IsTiming() const { return isTime; }
    float CurrTime() const { return currTime; }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    void RunTask();

    bool isTime = false;
    float currTime = 0;
    bool started_ = false;
};

}  // namespace QuorelCore
