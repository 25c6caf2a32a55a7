#pragma once

#include "activities/wakeup/WakeUpUI.h"

namespace ProjectApp {

// The wake-up screen its controller makes: fetches the package's children into the screen.
class WakeUpUIRealize : public WakeUpUI {
  public:
    using WakeUpUI::WakeUpUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
