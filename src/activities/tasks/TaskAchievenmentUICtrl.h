#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class TaskAchievenmentUI;

// Opens and closes the task list screen and rebuilds its sections while it is open. Nothing in
// the game opens it yet. Runs only while the task switch is on.
class TaskAchievenmentUICtrl : public QuorelCore::BaseUICtrl {
  public:
    void Init() override;
    void Dispose() override;
    // The open screen, or null.
    TaskAchievenmentUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnUpdataTaskAchivenmentUI(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
