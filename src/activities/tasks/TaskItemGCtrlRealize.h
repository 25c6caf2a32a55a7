#pragma once

#include "activities/tasks/TaskItemGCtrl.h"

namespace ProjectApp {

// The task row the list makes: routes its claim button to the claim.
class TaskItemGCtrlRealize : public TaskItemGCtrl {
  public:
    using TaskItemGCtrl::TaskItemGCtrl;

    void InitUI() override;
};

}  // namespace ProjectApp
