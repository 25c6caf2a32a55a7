#pragma once

#include <cstdint>

namespace ProjectApp {

// The money module's global facade, so far what the lobby and the title bar read: the gift
// switch, the play flag, the timed cash mode's clock, the first sign-in check and the coin
// count-up's switch of the title bar's coin counter.
class MMGlobal {
  public:
    // True while play is shown.
    static inline bool IsGameScence = false;

    static bool GiftSwitch();
    // The seconds counted since the timed cash mode began are below its length.
    static bool IsLessTargetTime();
    // On the first call of a run made while the gift switch is on, asks the sign-in to show.
    static void SignCheck();
    // Stops the title bar's coin counter and gives the balance to count from.
    static int32_t StartAniCredit();
    static void EndAniCredit();
    // A new run checks the sign-in again.
    static void ResetFirstEnter() { isFirstEnter = true; }

  private:
    static inline bool isFirstEnter = true;
};

}  // namespace ProjectApp
