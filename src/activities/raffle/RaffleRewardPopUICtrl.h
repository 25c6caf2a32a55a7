#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

// Opens the raffle's result popup with what it shows (a boxed RaffleRewardPop), unless one is
// open, and closes it.
class RaffleRewardPopUICtrl : public QuorelCore::BaseUICtrl {
  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
