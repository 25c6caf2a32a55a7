#pragma once

#include "activities/hub/ActivityItemGCtrl.h"

namespace ProjectApp {

// The hub row the list makes: takes its children (the icon from its frame) and routes the go
// button.
class ActivityItemGCtrRealize : public ActivityItemGCtrl {
  public:
    using ActivityItemGCtrl::ActivityItemGCtrl;

    void OnBind() override;
};

}  // namespace ProjectApp
