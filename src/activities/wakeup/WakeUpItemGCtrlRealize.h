#pragma once

#include "activities/wakeup/WakeUpItemGCtrl.h"

namespace ProjectApp {

// The wake-up list cell its list makes: caches the item's children.
class WakeUpItemGCtrlRealize : public WakeUpItemGCtrl {
  public:
    using WakeUpItemGCtrl::WakeUpItemGCtrl;
    void OnBind() override;
};

}  // namespace ProjectApp
