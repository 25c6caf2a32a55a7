#pragma once

#include "activities/tasks/TaskListGCtrl.h"

namespace ProjectApp {

// The kind section the screen makes: looks up the model and gives its row list its renderer.
class TaskListGCtrlRealize : public TaskListGCtrl {
  public:
    using TaskListGCtrl::TaskListGCtrl;

    void InitUI() override;
};

}  // namespace ProjectApp
