#pragma once

#include "activities/tasks/TaskAchievenmentUI.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

// The task list screen its controller makes: binds the close button and the kind list.
class TaskAchievementUIRealize : public TaskAchievenmentUI {
  public:
    using TaskAchievenmentUI::TaskAchievenmentUI;

  protected:
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void OnCloseClick(Toolkit::EventContext& context);
};

}  // namespace ProjectApp
