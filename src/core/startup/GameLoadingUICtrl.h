#pragma once

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {

// Filed with the module registry under its class name; its screen, listeners and phases come with
// the loading screens.
class GameLoadingUICtrl : public BaseUICtrl {
  protected:
    void OnInit() override {}
    void OnDispose() override {}
};

}  // namespace QuorelCore
