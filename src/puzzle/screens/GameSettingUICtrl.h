#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class GameSettingUI;

// Opens the pause window on the title bar's pause request and asks the two questions that
// leave the level: back to the lobby, or a new game after a rewarded video.
class GameSettingUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open window, or null while it is closed or closing.
    GameSettingUI* ui() const;

    // "Exit to lobby": YES leaves the puzzle for the lobby, then closes both windows.
    void AskExit();
    // "RESTART": YES (with a video) starts a new game once the video is earned.
    void AskRestart();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnAskRestart(const QuorelCore::Payload& /*arg*/) { AskRestart(); }
};

}  // namespace ProjectApp
