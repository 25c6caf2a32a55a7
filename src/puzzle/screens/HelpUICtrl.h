#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
class TaskProcedure;
}  // namespace QuorelCore

namespace ProjectApp {

class HelpUI;

// Opens the help screen, with or without a step of the level flow waiting for it; closing it
// records that the prop tutorial was seen and completes the waiting step 0.3 s later.
class HelpUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr float StepDelay = 0.3f;

    // The step that waits for the screen to close, or null.
    std::shared_ptr<QuorelCore::TaskProcedure> mTask;

    // The open screen, or null while it is closed or closing.
    HelpUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    // A screen that cannot open must not hold the level flow: the step goes on at once.
    void OnOpenUIFailed() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
