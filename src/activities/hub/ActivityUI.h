#pragma once

#include <map>
#include <memory>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class List;
class Object;
}  // namespace Toolkit

namespace ProjectApp {

class ActivityItemGCtrl;
class ActivityModel;
class ActivityUICtrl;

// The activity hub screen: one row per entry of the model's list.
class ActivityUI : public QuorelCore::BaseUI {
  public:
    explicit ActivityUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~ActivityUI() override;

    Toolkit::List* list_activity = nullptr;
    ActivityUICtrl* ctrl = nullptr;
    ActivityModel* model = nullptr;
    // The bound com_sprintActivity.
    Toolkit::Component* ui = nullptr;
    // One row controller per list cell, made on its first use and kept.
    std::map<Toolkit::Object*, std::unique_ptr<ActivityItemGCtrl>> mActivitytems;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void RenderItem(int index, Toolkit::Object& item);
};

}  // namespace ProjectApp
