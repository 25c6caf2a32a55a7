#pragma once

#include <memory>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::G005_gameOver {
class com_gameOver;
}  // namespace UI::G005_gameOver

namespace ProjectApp {

class GameOverUICtrl;

// The window of a level ended below its target: the score, a revive by rewarded video (a few
// times per game) and giving up, which starts a new game.
class GameOverUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "GameOverUI";
    static constexpr float GiveUpDelay = 1.5f;
    static constexpr const char* LimitToast = "The limit has been reached";

    explicit GameOverUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~GameOverUI() override;

    GameOverUICtrl* ctrl = nullptr;
    UI::G005_gameOver::com_gameOver* ui = nullptr;

    void OnReviveClick();
    void OnGiveUpClick();
    // Revives used in this game have reached the per-game limit.
    static bool IsRevivalLimitReached();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    // Read by the delayed show of the give-up button, which does nothing once this is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace ProjectApp
