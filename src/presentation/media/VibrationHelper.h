#pragma once

#include <cstdint>

namespace QuorelCore {

// Haptic feedback and vibration behind one persisted switch (stored under
// "Common_isOpenVibration"). Every request but the switch itself is ignored while it is off.
// Main thread only.
class VibrationHelper {
  public:
    // Haptic kinds by number.
    static constexpr int Selection = 0;
    static constexpr int Success = 1;
    static constexpr int Warning = 2;
    static constexpr int Failure = 3;
    static constexpr int LightImpact = 4;
    static constexpr int MediumImpact = 5;
    static constexpr int HeavyImpact = 6;
    static constexpr int None = 7;

    static bool IsOpenVibration() { return isOpenVibration; }
    // Stores the switch and writes it to the preference store.
    static void SetIsOpenVibration(bool isOpen);

    // The pattern of that kind; a plain vibration on a device without haptics.
    static void Haptic(int kind);
    static void HapticLv0() { Haptic(None); }
    static void HapticLv1() { Haptic(Selection); }
    static void HapticLv2() { Haptic(Success); }
    static void HapticLv3() { Haptic(Warning); }
    static void HapticLv4() { Haptic(Failure); }
    static void HapticLv5() { Haptic(LightImpact); }
    static void HapticLv6() { Haptic(MediumImpact); }
    static void HapticLv7() { Haptic(HeavyImpact); }

    // The haptic service's default vibration.
    static void Vibrate();
    // The engine's own handheld vibration.
    static void EngineVibrate();
    // Asks the native bridge to vibrate, when both values are non-zero.
    static void PlatformVibrate(int64_t milliseconds, int32_t amplitude);
    static void PlatformCancelVibrate();

    // The native bridge's vibration calls. The bridge sits above this layer, so the
    // composition root fills these; unset, the platform requests go nowhere.
    static inline void (*PlatformVibrateHook)(int64_t milliseconds, int32_t amplitude) = nullptr;
    static inline void (*PlatformCancelVibrateHook)() = nullptr;

  private:
    static inline bool isOpenVibration = true;
};

}  // namespace QuorelCore
