#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/timer/TimerTask.h"
#include "net/protocol/S2C_common_raffle_history.h"
#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Controller;
class List;
class Loader;
class Object;
class ProgressBar;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {
class com_raffle;
}  // namespace UI::C504_raffle

namespace ProjectApp {

class LoginModel;
class RaffleBuyTicketItemGCtrl;
class RaffleLotteryItemGCtrl;
class RaffleModel;
class RaffleUICtrl;

// The main raffle screen: the last draw's winner, the three prizes with their win rates, the
// pool's fill or the countdown to its draw, the player's tickets and the ticket shop. It reads the
// raffle model when drawn and asks for a fresh pool state every 10 s once the opening sequence
// has finished. The children are fetched by RaffleUIRealize.
class RaffleUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "RaffleUI";
    static constexpr float RefreshSeconds = 10.0f;

    explicit RaffleUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~RaffleUI() override;

    Toolkit::Loader* gld_flag = nullptr;
    Toolkit::Loader* gld_playerPortrait = nullptr;
    Toolkit::TextField* text_luckDraw = nullptr;
    Toolkit::TextField* text_winNumber = nullptr;
    Toolkit::TextField* text_playerID = nullptr;
    Toolkit::Controller* cont_haveWinner = nullptr;
    Toolkit::TextField* text_CDTime = nullptr;
    Toolkit::ProgressBar* pb_lotteryProgress = nullptr;
    Toolkit::Controller* cont_lotteryStatus = nullptr;
    Toolkit::TextField* text_ticketNumber = nullptr;
    Toolkit::Button* btn_more = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::List* list_lotteyAwardsChance = nullptr;
    Toolkit::List* list_ticketAndDiamond = nullptr;

    RaffleUICtrl* ctrl = nullptr;
    RaffleModel* model = nullptr;
    LoginModel* userModel = nullptr;
    UI::C504_raffle::com_raffle* ui = nullptr;
    std::map<Toolkit::Object*, std::unique_ptr<RaffleLotteryItemGCtrl>> mLotteryItems;
    std::map<Toolkit::Object*, std::unique_ptr<RaffleBuyTicketItemGCtrl>> mTicketItems;
    // The winner shown; kept until a history with entries replaces it.
    std::optional<Protocol::HistoryInfo> historyInfo;
    // Seconds left to the draw.
    int64_t leadTime = 0;
    QuorelCore::TimerTaskPtr timerInfo;

    void FreshUIInfo();
    void SetPrizewinnerInfo();
    void AddLoopTimerEvent(const QuorelCore::Payload& param = {});
    void FreshRaffleBasicInfo();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

  private:
    void LotteryListRenderer(int index, Toolkit::Object& item);
    void TicketListRenderer(int index, Toolkit::Object& item);
    void FreshCountdown();
};

}  // namespace ProjectApp
