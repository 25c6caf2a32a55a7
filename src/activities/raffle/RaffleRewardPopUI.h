#pragma once

#include <cstdint>
#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {
class com_raffleRewardPop;
}  // namespace UI::C504_raffle

namespace ProjectApp {

class LoginModel;
class RaffleModel;
class RaffleRewardPopUICtrl;

// What the result popup shows.
enum class RaffleRewardPop : int32_t { freeTacket = 0, reward = 1 };

// The raffle's result popup: the prize the player won, or the day's free ticket. Closing it
// claims what it showed. The children are fetched by RaffleRewardPopUIRealize.
class RaffleRewardPopUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "RaffleRewardPopUI";

    explicit RaffleRewardPopUI(QuorelCore::BaseUICtrl& uiCtrl);

    Toolkit::TextField* text_cashNumberClaimed = nullptr;
    Toolkit::Controller* cont_lottery = nullptr;
    Toolkit::Button* btn_claim = nullptr;
    RaffleRewardPopUICtrl* ctrl = nullptr;
    RaffleModel* model = nullptr;
    LoginModel* userModel = nullptr;
    UI::C504_raffle::com_raffleRewardPop* ui = nullptr;
    RaffleRewardPop type = RaffleRewardPop::freeTacket;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override;

  private:
    void ShowPrize();
    void ShowFreeTicket();
};

}  // namespace ProjectApp
