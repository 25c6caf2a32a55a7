#pragma once

#include <memory>

#include "core/timer/TimerTask.h"
#include "money/screens/PaypleOrderUICtrl.h"

namespace ProjectApp {

class PaypleInputEmailUI;

// The order's phone screen. It opens with the order (a Data::PaypalRedeemData* into the saved
// order list) and hears its order's cash-out answer through MMCtrl, which redraws every order
// screen on both answers.
class PaypleInputEmailUICtrl : public PaypleOrderUICtrl {
  public:
    // The open screen, or null.
    PaypleInputEmailUI* ui() const;

    // Closes the screen; 0.5 s later the order list and the cash counter redraw.
    void CloseUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnUpdatePPK(const QuorelCore::Payload& arg);

    QuorelCore::TimerTaskPtr m_redraw;
};

}  // namespace ProjectApp
