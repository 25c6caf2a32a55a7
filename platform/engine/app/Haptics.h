#pragma once

#include <cstdint>

namespace Engine {

// Haptic pattern kinds, numbered as the haptic-feedback service numbers them.
enum class HapticKind {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

// The phone's vibration, passed to the host's motor (Host::Vibrator).
class Haptics {
  public:
    // The engine's own handheld vibration: kDefaultMilliseconds at the
    // device's default strength.
    static constexpr std::int64_t kDefaultMilliseconds = 400;
    static void Vibrate();
    // A vibration of that length and strength (1 to 255, or -1 for the
    // device's default; others are clamped). Nothing for a length of 0 or
    // less or a strength of 0.
    static void Vibrate(std::int64_t milliseconds, std::int32_t amplitude);
    // A haptic pattern; a plain vibration on a phone without a haptic
    // engine; nothing for None or a number outside the kinds.
    static void Play(HapticKind kind);
    // Stops any vibration.
    static void Cancel();
};

}  // namespace Engine
