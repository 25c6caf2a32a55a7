#pragma once

#include <cstdint>

namespace Engine {

// The frame clocks of the current Runtime, in seconds. Times are as of the
// start of the current frame, except RealtimeSinceStartup (read at the call).
// Inside FixedUpdate, ScaledTime and DeltaTime give the fixed-step values.
// With no Runtime every reading is 0.
class Time {
  public:
    // Scaled time since start-up (advances at TimeScale).
    static float ScaledTime();
    static double ScaledTimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // Negative values are taken as 0; 0 freezes scaled time and fixed steps.
    static void SetTimeScale(float scale);
    static float FixedTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Frames begun since start-up (1 during the first frame).
    static std::int64_t FrameCount();
    // The same value as Application::TargetFrameRate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace Engine
