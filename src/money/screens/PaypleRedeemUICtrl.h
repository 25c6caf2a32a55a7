#pragma once

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

// Filed with the module registry under its class name; its screen, listeners and phases come with
// the money module.
class PaypleRedeemUICtrl : public QuorelCore::BaseUICtrl {
  protected:
    void OnInit() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
