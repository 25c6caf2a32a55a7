#include "engine/time/TimeState.h"

#include <algorithm>

namespace Engine {
namespace {

// Slack for accumulated rounding when comparing fixed time with frame time.
constexpr double kEpsilon = 1e-9;

}  // namespace

TimeState::TimeState(double startReading)
    : startReading_(startReading), lastFrameReading_(startReading) {}

void TimeState::BeginFrame(double now) {
    unscaledDeltaTime_ = std::max(0.0, now - lastFrameReading_);
    lastFrameReading_ = std::max(lastFrameReading_, now);
    unscaledTime_ = lastFrameReading_ - startReading_;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

bool TimeState::NextFixedStep() {
    if (fixedTime_ + fixedDeltaTime_ > time_ + kEpsilon) {
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    ++fixedStepCount_;
    return true;
}

void TimeState::SetFixedDeltaTime(double seconds) {
    if (seconds > 0) {
        fixedDeltaTime_ = seconds;
    }
}

void TimeState::SetTimeScale(double scale) {
    timeScale_ = std::max(0.0, scale);
}

}  // namespace Engine
