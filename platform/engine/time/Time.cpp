#include "engine/time/Time.h"

#include "engine/app/Application.h"
#include "engine/time/Runtime.h"

namespace Engine {
namespace {

const TimeState* State() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->Times() : nullptr;
}

template <class F>
double Read(F read) {
    const TimeState* state = State();
    return state != nullptr ? read(*state) : 0.0;
}

}  // namespace

double Time::ScaledTimeAsDouble() {
    return Read([](const TimeState& s) { return s.ScaledTime(); });
}

float Time::ScaledTime() {
    return static_cast<float>(ScaledTimeAsDouble());
}

double Time::UnscaledTimeAsDouble() {
    return Read([](const TimeState& s) { return s.UnscaledTime(); });
}

float Time::UnscaledTime() {
    return static_cast<float>(UnscaledTimeAsDouble());
}

double Time::RealtimeSinceStartupAsDouble() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->GetClock().Now() - runtime->Times().StartReading() : 0.0;
}

float Time::RealtimeSinceStartup() {
    return static_cast<float>(RealtimeSinceStartupAsDouble());
}

float Time::DeltaTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.DeltaTime(); }));
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.UnscaledDeltaTime(); }));
}

float Time::TimeScale() {
    const TimeState* state = State();
    return state != nullptr ? static_cast<float>(state->TimeScale()) : 1.0f;
}

void Time::SetTimeScale(float scale) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Times().SetTimeScale(scale);
    }
}

float Time::FixedTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.FixedTime(); }));
}

float Time::FixedDeltaTime() {
    const TimeState* state = State();
    return state != nullptr ? static_cast<float>(state->FixedDeltaTime()) : 0.02f;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Times().SetFixedDeltaTime(seconds);
    }
}

std::int64_t Time::FrameCount() {
    const TimeState* state = State();
    return state != nullptr ? state->FrameCount() : 0;
}

int Time::TargetFrameRate() {
    return Application::TargetFrameRate();
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Application::SetTargetFrameRate(framesPerSecond);
}

}  // namespace Engine
