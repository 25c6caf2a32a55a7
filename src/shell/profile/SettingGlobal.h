#pragma once

namespace ProjectApp {

// The three switches of the settings window. Music and effects are the audio manager's own
// switches, kept in its preferences; the vibration switch lives for the run only and starts off.
class SettingGlobal {
  public:
    static bool isOpenBgm();
    static void SetIsOpenBgm(bool isOpen);
    // Off whenever either the effects switch is off or the toolkit's button sounds are silent.
    static bool isOpenSfx();
    static void SetIsOpenSfx(bool isOpen);
    static bool isOpenDrr() { return s_isOpenDrr; }
    static void SetIsOpenDrr(bool isOpen) { s_isOpenDrr = isOpen; }

  private:
    static inline bool s_isOpenDrr = false;
};

}  // namespace ProjectApp
