#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "activities/ui/CS601_taskAchievements/com_taskTree.h"
#include "data/tables/activity/TaskVOModel.h"
#include "presentation/screens/GCtrl.h"

namespace Toolkit {
class Object;
}

namespace ProjectApp {

class TaskAchievementConfigModel;
class TaskItemGCtrl;

// One kind of task in the list: its title and its current rows, finished ones first, the
// section sized to its rows.
class TaskListGCtrl : public QuorelCore::GCtrl<UI::CS601_taskAchievements::com_taskTree> {
  public:
    // A task row's pitch and the widths of the row list and the section; the title takes 70.
    static constexpr float RowPitch = 161;
    static constexpr float ListWidth = 633;
    static constexpr float SectionWidth = 652;
    static constexpr float TitleHeight = 70;

    explicit TaskListGCtrl(Toolkit::Object* component);
    ~TaskListGCtrl() override;

    TaskAchievementConfigModel* model = nullptr;
    int32_t taskToggle = 0;
    std::vector<Data::TaskVO> taskList;
    // One row controller per list item object, made on its first use.
    std::map<Toolkit::Object*, std::unique_ptr<TaskItemGCtrl>> items;

    void SetData(const QuorelCore::Payload& data) override;
    void OnFreshView() override;

  protected:
    void RenderItem(int index, Toolkit::Object& item);
};

}  // namespace ProjectApp
