#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "core/timer/TimerTask.h"

namespace QuorelCore {
class BaseUI;
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

namespace Data {
struct CardLocalVO;
struct OtherRedeemData;
struct PaypalRedeemData;
struct PpCardVO;
}  // namespace Data

namespace Protocol {
struct Basic;
}  // namespace Protocol

class InfoModel;
class LoginModel;
class MainUI;
class PaypalByTimerUI;

// The money module's controller, filed with the module registry under its class name: the new
// player's timed cash mode and its payout, the video phase after it, the e-wallet orders and
// their clocks, the one cash-out in flight at a time, the game-start bookkeeping and the entry
// into and exit from the puzzle board.
class MMCtrl : public QuorelCore::BaseCtrl {
  public:
    enum class RedeemType : int32_t {
        paypal = 0,
        amazon = 1,
        smallAmazon = 2,
        newpaypalModel = 3,
        newamazonModel = 4,
        invite = 5,
        vip = 6,
    };

    static constexpr int32_t DefaultRupiahPerDollar = 14285;
    static constexpr double CoinsPerDollar = 5600.0;
    // The cash-out road of the timed payout; an e-wallet order's road is its PpCard row id.
    static constexpr int32_t TimedPayoutRoad = 0;
    static constexpr std::string_view VideoPhaseCompleteEvent = "video_phase_complete";
    static constexpr float MaskAlpha = 0.92f;

    // Order states.
    static constexpr int32_t StateNone = -1;
    static constexpr int32_t StateProcessing = 0;
    static constexpr int32_t StatePending = 1;
    static constexpr int32_t StateSending = 2;
    static constexpr int32_t StateFailure = 3;

    // Null outside its Init to Dispose life.
    static MMCtrl* Instance() { return s_instance; }

    LoginModel* loginModel = nullptr;
    InfoModel* infoModel = nullptr;
    // Set once the timed payout has been started in this run; stops the counting of newTime.
    bool isTimeOver = false;
    RedeemType redeemType = RedeemType::newamazonModel;

    // Keeps the lobby and the timed-cash screen when given (the title bar and the video-phase
    // screen take nothing from here), then runs one step of the timed period at once.
    void InitUI(MainUI* lobby, QuorelCore::BaseUI* titleBar = nullptr,
                PaypalByTimerUI* timerUI = nullptr, QuorelCore::BaseUI* videoUI = nullptr);

    // --- Accessors ---
    const Protocol::Basic* basic() const;
    bool giftSwitch() const;
    static bool IsCloseAd() { return false; }

    // --- Rupiah ---
    // The rupiah market's row of CardLocal; null (logged "vo is null") without it.
    static const Data::CardLocalVO* GetCardVO();
    // Dollars in rupiah at that row's rate, 14285 per dollar without it.
    static float GetValue(float dollars);
    // GetValue cut toward zero to whole rupiah, grouped in threes with ".".
    static std::string GetString(double dollars);
    // Coins in dollars at 5600 to the dollar and the currency's rate, to cents, halves to even.
    static double CoinsToDollars(double coins, double useRate);

    // --- Game start ---
    void OnGameStart(const QuorelCore::Payload& payload);
    // Brings the saved order list in line with the PpCard table.
    static void UpdateServerDate();
    static void InitRedeemNew();
    static Data::PaypalRedeemData NewRedeemData(const Data::PpCardVO& row);

    // --- The one-second tick and its three cases ---
    void OnTick();
    void UpdateTimerDate(int64_t offlineSeconds);
    void UpdateNewVarietyTime(int64_t offlineSeconds);
    static void UpdatePaypalTimerDate(int64_t offlineSeconds);
    // One order's clock for one tick; whether the order changed.
    static bool TickOrderClock(Data::PaypalRedeemData& order, int64_t offlineSeconds);

    // --- The timed payout ---
    // The end-of-period check.
    void Redeem();
    // Sends the whole cash balance to the bound number; false when it did not go out.
    bool RedeemPaypal();

    // --- E-wallet orders ---
    // Sends the order of a PpCard row with the typed number; it is placed on the success reply.
    // False when the order is unknown or placed already, a cash-out waits, or it did not go out.
    bool RedeemOrder(int32_t rowId, const std::string& number);

    // --- The one cash-out at a time ---
    // The roads that cash out; their ids are their own (a card's id is not an order's row).
    enum class CashOutKind { TimedPayout, Order, PpCard };
    // Records the road waiting for the next S2C_redeem_spec_coin, which is then heard by that
    // road alone (`onReply` gets its err). False while another road waits. Unnamed, the road is
    // a PayPal card's.
    bool BeginCashOut(int32_t road, std::function<void(const std::string& err)> onReply = {},
                      CashOutKind kind = CashOutKind::PpCard);
    // The id of the road that waits, whatever its kind.
    std::optional<int32_t> WaitingCashOut() const;
    // Whether that road of that kind waits.
    bool IsCashOutWaiting(CashOutKind kind, int32_t road) const;
    // Ends the wait of `road` whose request did not go out; another road's wait stays.
    void EndCashOut(int32_t road, CashOutKind kind = CashOutKind::PpCard);

    // --- The payout's history line ---
    static std::string PayoutHistoryState(const Data::OtherRedeemData& record);

    // --- Rewarded videos, in this order ---
    // After the timed payout, one more video of the video phase, saved at once.
    static void AddNewVarietyVideo();
    // One more video for every e-wallet order in its Processing or Pending state.
    static void AddVideoCount();

    void OnEnterCoreGame(const QuorelCore::Payload& payload);
    void OnExitCoreGame(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

  private:
    struct CashOut {
        int32_t road = TimedPayoutRoad;
        CashOutKind kind = CashOutKind::TimedPayout;
        std::function<void(const std::string& err)> onReply;
    };

    void StartNewDay();
    void InitTimer();
    void OnOfflineTime(const QuorelCore::Payload& payload);
    void OnServerNewDays(const QuorelCore::Payload& payload);
    void OnRedeemSpecCoin(const QuorelCore::BaseS2CJsonProto& message);
    void OnDisconnect(const QuorelCore::Payload& payload);
    void OnTimedPayoutReply(float amount, const std::string& err);
    void OnOrderReply(int32_t rowId, const std::string& number, const std::string& err);
    static void AddHestroy(float balance);
    void PushCountdown(const std::string& text);

    static inline MMCtrl* s_instance = nullptr;
    // The lobby and the timed-cash screen of the latest InitUI while they live.
    std::weak_ptr<QuorelCore::BaseUI> m_lobby;
    std::weak_ptr<QuorelCore::BaseUI> m_timerUI;
    QuorelCore::TimerTaskPtr m_tick;
    std::optional<CashOut> m_cashOut;
};

}  // namespace ProjectApp
