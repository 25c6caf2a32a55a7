#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

// Shows the raffle's rules once per player: a player who has seen them lets the opening
// sequence go on at once.
class RaffleRulesUICtrl : public QuorelCore::BaseUICtrl {
  public:
    void OpenUI(const QuorelCore::Payload& arg) override;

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
