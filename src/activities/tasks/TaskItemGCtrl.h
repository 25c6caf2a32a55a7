#pragma once

#include <optional>

#include "activities/ui/CS601_taskAchievements/com_taskItem.h"
#include "data/tables/activity/TaskVOModel.h"
#include "presentation/screens/GCtrl.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

// One task of the list: its description, "×" reward, progress (capped at the goal) and a claim
// button that is enabled once the goal is reached. A claim only announces the row.
class TaskItemGCtrl : public QuorelCore::GCtrl<UI::CS601_taskAchievements::com_taskItem> {
  public:
    explicit TaskItemGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    std::optional<Data::TaskVO> taskConfig;

    void SetData(const QuorelCore::Payload& data) override;
    void OnFreshView() override;
    void OnClaim();

  protected:
    void OnClaimClick(Toolkit::EventContext& /*context*/) { OnClaim(); }
};

}  // namespace ProjectApp
