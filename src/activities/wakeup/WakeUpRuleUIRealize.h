#pragma once

#include "activities/wakeup/WakeUpRuleUI.h"

namespace ProjectApp {

// The rules popup its controller makes: fetches the package's children into the screen.
class WakeUpRuleUIRealize : public WakeUpRuleUI {
  public:
    using WakeUpRuleUI::WakeUpRuleUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
