#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class RaffleModel;
class RaffleUI;

// Opens the raffle screen (only with the gift switch on) and starts its opening sequence, keeps
// it fresh on each pool state and winners list, decides whether the result popup shows, and on
// every close lets the game-start sequence go on.
class RaffleUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* FunctionNotOpen = "Function not open";
    static constexpr const char* WatchMoreEvent = "raffle_watch_more_people_btn_click";

    RaffleModel* model = nullptr;

    // The open screen, or null.
    RaffleUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void ShowLotteryRank();
    void FreshRaffleExtraInfo(const QuorelCore::Payload& arg = {});
    void IsNeedShowRewardPop();
    void FreshRaffleHistoryInfo(const QuorelCore::Payload& arg = {});

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    bool IsOpen() const;
};

}  // namespace ProjectApp
