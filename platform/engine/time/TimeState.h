#pragma once

#include <cstdint>

namespace Engine {

// The frame clocks of one Runtime (read through the static Time facade).
// Values are kept in double and handed out as float, the engine's precision.
class TimeState {
  public:
    explicit TimeState(double startReading);

    // Starts frame n at the clock reading `now`.
    void BeginFrame(double now);
    // Whether another fixed step is due; when so, advances fixed time by one.
    bool NextFixedStep();
    void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

    double ScaledTime() const { return inFixedStep_ ? fixedTime_ : time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    // Ignored unless positive.
    void SetFixedDeltaTime(double seconds);
    double TimeScale() const { return timeScale_; }
    // Negative scales are taken as 0.
    void SetTimeScale(double scale);
    std::int64_t FrameCount() const { return frameCount_; }
    std::int64_t FixedStepCount() const { return fixedStepCount_; }
    bool InFixedStep() const { return inFixedStep_; }
    double StartReading() const { return startReading_; }

  private:
    double startReading_;
    double lastFrameReading_;
    double time_ = 0;
    double unscaledTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedTime_ = 0;
    double fixedDeltaTime_ = 0.02;
    double timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace Engine
