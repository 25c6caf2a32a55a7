#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class List;
class Object;
}  // namespace Toolkit

namespace ProjectApp {

class TaskAchievenmentUICtrl;
class TaskListGCtrl;

// The task list screen: one section per kind of task in the dictionary, in its order.
class TaskAchievenmentUI : public QuorelCore::BaseUI {
  public:
    explicit TaskAchievenmentUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~TaskAchievenmentUI() override;

    TaskAchievenmentUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::List* list_taskTreeList = nullptr;
    // The kinds shown, in the dictionary's order.
    std::vector<int32_t> keys;
    // One section controller per list item object, made on its first use.
    std::map<Toolkit::Object*, std::unique_ptr<TaskListGCtrl>> sections;

    // Rebuilds the sections from the dictionary.
    void SetTaskList();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void RenderSection(int index, Toolkit::Object& item);
};

}  // namespace ProjectApp
