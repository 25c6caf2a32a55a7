#pragma once

#include <cstdint>
#include <optional>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

namespace Data {
struct PaypalRedeemData;
}  // namespace Data

// A screen about one e-wallet order. It opens with the order (a Data::PaypalRedeemData* into the
// saved order list) and keeps only its id, so a list replaced by the sync never leaves it
// dangling.
class PaypleOrderUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The order the screen is about, looked up in the saved list by its id; null when none.
    Data::PaypalRedeemData* redeemData() const;

    // Takes the order of a payload that has one, then makes the screen when none is held and
    // opens it, also when it is open already.
    void OpenUI(const QuorelCore::Payload& arg) override;

  private:
    std::optional<int32_t> m_orderId;
};

}  // namespace ProjectApp
