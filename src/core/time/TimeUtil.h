#pragma once

namespace QuorelCore {

// The engine's time scale and frame durations.
class TimeUtil {
  public:
    // The scale the game runs at when nothing slows it down.
    static constexpr float NormalTimeScale = 1.0f;

    // Sets the engine's time scale, then announces it with AppMsg.TimeScale_Change on
    // AppDispatcher, the scale boxed as a float.
    static void SetTimeScale(float scale);
    static float GetTimeScale();
    // The last frame's duration, unscaled or scaled.
    static float GetDeltaTime(bool unscaled);
};

}  // namespace QuorelCore
