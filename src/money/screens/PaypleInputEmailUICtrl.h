#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/timer/TimerTask.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

namespace Data {
struct PaypalRedeemData;
}  // namespace Data

class PaypleInputEmailUI;

// The order's phone screen. It opens with the order (a Data::PaypalRedeemData* into the saved
// order list) and hears its order's cash-out answer through MMCtrl, which redraws every order
// screen on both answers.
class PaypleInputEmailUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The order the screen is about, looked up in the saved list by its id, so a list replaced by
    // the sync never leaves it dangling; null when none.
    Data::PaypalRedeemData* redeemData() const;

    // The open screen, or null.
    PaypleInputEmailUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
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

    std::optional<int32_t> m_orderId;
    QuorelCore::TimerTaskPtr m_redraw;
};

}  // namespace ProjectApp
