#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Shows and hides the bottom banner as the screens that want it open and close, and decides what
// a return to the lobby brings: the first of a day (while the player has not rated the game)
// opens the rate-us window, every later one asks for the game-back interstitial. The lobby's
// first opening of a run brings neither. Main thread only.
class MMAdCtrl : public QuorelCore::BaseCtrl {
  public:
    // The screens on which the banner is wanted, matched by exact name.
    static constexpr std::array<std::string_view, 22> BannerUINames = {
        "MainUI",        "ProfileUI",       "SettingUI",
        "RateUsUI",      "FeedBackUI",      "FullRateUI",
        "LoginUI",       "UpdataUI",        "ReconnectUI",
        "RedeemLoginUI", "GameSettingUI",   "HelpUI",
        "PropUI",        "GetPropWindowUI", "PropPushUI",
        "ChestUI",       "GameOverUI",      "CommonCongratulationUI",
        "InviteUI",      "SignInUI",        "SpinUI",
        "DailyTaskUI"};

    // Null outside its Init to Dispose life.
    static MMAdCtrl* Instance() { return s_instance; }

    // The lobby has not opened yet in this run.
    bool firstInterstitial = true;
    // Written on each lobby return; nothing reads it.
    std::string lastUIName;

    // Nothing for a screen off the list; otherwise the banner is asked again (hidden, then
    // shown) or hidden.
    static void ShowBanner(std::string_view uiName, bool isShow);

    void OnUIOpen(const QuorelCore::Payload& payload);
    void OnUIClose(const QuorelCore::Payload& payload);
    // Hands the server's interstitial interval to the native advert layer when it is 0 or more.
    void OnGameStart(const QuorelCore::Payload& payload);
    void OnEnterCoreGame(const QuorelCore::Payload& /*payload*/) {}
    void OnExitCoreGame(const QuorelCore::Payload& /*payload*/) {}
    void OnNewDayStart(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnLobbyOpen();

    static inline MMAdCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
