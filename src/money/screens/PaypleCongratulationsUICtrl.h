#pragma once

#include <memory>

#include "money/screens/PaypleOrderUICtrl.h"

namespace ProjectApp {

class PaypleCongratulationsUI;

// The order confirmation: the amount and the countdown of the order's state.
class PaypleCongratulationsUICtrl : public PaypleOrderUICtrl {
  public:
    // The open screen, or null.
    PaypleCongratulationsUI* ui() const;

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
