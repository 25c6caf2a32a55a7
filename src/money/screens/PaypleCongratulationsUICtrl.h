#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

namespace Data {
struct PaypalRedeemData;
}  // namespace Data

class PaypleCongratulationsUI;

// The order confirmation: the amount and the countdown of the order's state.
class PaypleCongratulationsUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The order the screen is about, looked up in the saved list by its id; null when none.
    Data::PaypalRedeemData* redeemData() const;

    // The open screen, or null.
    PaypleCongratulationsUI* ui() const;

    // Makes the screen when none is held, then opens it, also when it is open already.
    void OpenUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }

    std::optional<int32_t> m_orderId;
};

}  // namespace ProjectApp
