#pragma once

#include <memory>
#include <string>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore {
class BaseUI;
}  // namespace QuorelCore

namespace ProjectApp {

namespace Data {
struct CardLocalVO;
}  // namespace Data

class MainUI;

// The money module's controller, filed with the module registry under its class name. So far
// the entry into play (the puzzle's world, made on the first play request as "[GamePlay]" with
// its GamePlayWorld, kept in AppObjConst.GamePlayGo, re-activated on later ones and deactivated
// when the player leaves the puzzle), the lobby's countdown text of the timed cash mode and the
// rupiah text; the rest of its listeners and phases come with the money module.
class MMCtrl : public QuorelCore::BaseCtrl {
  public:
    static constexpr int32_t DefaultRupiahPerDollar = 14285;

    // Null outside its Init to Dispose life.
    static MMCtrl* Instance() { return s_instance; }

    // Remembers the lobby as the countdown's target and runs one countdown step at once.
    void InitUI(MainUI* lobby);
    static constexpr double CoinsPerDollar = 5600.0;

    // The rupiah market's row of CardLocal; null (logged "vo is null") without it.
    static const Data::CardLocalVO* GetCardVO();
    // Dollars in rupiah at that row's rate, 14285 per dollar without it.
    static float GetValue(float dollars);
    // GetValue cut toward zero to whole rupiah, grouped in threes with ".".
    static std::string GetString(double dollars);
    // Coins in dollars at 5600 to the dollar and the currency's rate, to cents, halves to even.
    static double CoinsToDollars(double coins, double useRate);

    // The first start of a new day since the last quit announces the day; every start preloads
    // the rewarded and the game-back placements.
    void OnGameStart(const QuorelCore::Payload& payload);
    // After the timed payout was sent, one more video of the video-task phase, saved at once.
    static void AddNewVarietyVideo();
    // One more video for every e-wallet order waiting in its processing or pending stage.
    static void AddVideoCount();

    void OnEnterCoreGame(const QuorelCore::Payload& payload);
    void OnExitCoreGame(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;
    void AddListener() override;

  private:
    void CountdownStep();

    static inline MMCtrl* s_instance = nullptr;
    // The lobby of the latest InitUI while it lives.
    std::weak_ptr<QuorelCore::BaseUI> m_lobby;
};

}  // namespace ProjectApp
