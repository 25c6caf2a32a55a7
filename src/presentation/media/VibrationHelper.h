#pragma once

namespace QuorelCore {

// Vibration behind one persisted switch (stored under "Common_isOpenVibration"). Haptic patterns
// and the bridge's vibration come with the screens that use them. Main thread only.
class VibrationHelper {
  public:
    static bool IsOpenVibration() { return isOpenVibration; }
    // Stores the switch and writes it to the preference store.
    static void SetIsOpenVibration(bool isOpen);
    // The device's default vibration; nothing while the switch is off.
    static void Vibrate();

  private:
    static inline bool isOpenVibration = true;
};

}  // namespace QuorelCore
