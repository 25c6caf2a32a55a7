#pragma once

#include <memory>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class EventContext;
class List;
class Object;
}  // namespace Toolkit

namespace ProjectApp {

class DailyTaskModel;
class DailyTaskUICtrl;

// The daily task screen: one row per task with its combo, text, reward and the day's progress.
class DailyTaskUI : public QuorelCore::BaseUI {
  public:
    explicit DailyTaskUI(QuorelCore::BaseUICtrl& uiCtrl);

    DailyTaskUICtrl* ctrl = nullptr;
    DailyTaskModel* model = nullptr;
    // The bound com_dailyTask.
    Toolkit::Component* ui = nullptr;
    Toolkit::List* list_taskTreeList = nullptr;

    // Draws task i into its list item; a position without a row stays empty.
    void RenderTask(int index, Toolkit::Object& item);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void OnCloseClick(Toolkit::EventContext& context);
};

}  // namespace ProjectApp
