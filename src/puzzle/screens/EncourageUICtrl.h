#pragma once

#include <cstdint>
#include <memory>

#include "core/timer/TimerTask.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class EncourageUI;

// Keeps the encouragement screen open while the player is in the puzzle (praise by group size,
// the stage-clear banner), and fires single fireworks over the lobby every 2 to 5 s outside it.
class EncourageUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The lobby fireworks loop, null while none runs.
    QuorelCore::TimerTaskPtr timerInfo;

    // The open screen, or null while it is closed or closing.
    EncourageUI* ui() const;

    // The praise for a clear of `groupSize` blocks, then the banner check.
    void TryShowEncourage(int32_t groupSize);
    // The banner with its sound once the score has reached the target and it is not shown yet.
    void CheckPlayPassUi();
    void PlayPassUi(bool needAnim);
    void HidePassUi();
    // The score has reached the level's target.
    static bool ScoreEnough();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnGameStart(const QuorelCore::Payload& arg);
    void OnEnterCoreGame(const QuorelCore::Payload& arg);
    void OnExitCoreGame(const QuorelCore::Payload& arg);
    void OnEliminateStart(const QuorelCore::Payload& arg);
    void OnPlayPassAni(const QuorelCore::Payload& arg);
    void ActivePassAni(const QuorelCore::Payload& arg);
    void Test(const QuorelCore::Payload& arg);
    void OnEnterLevelBeforeAni(const QuorelCore::Payload& arg);
    void StartLobbyFireworks();
    void StopLobbyFireworks();
};

}  // namespace ProjectApp
