#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "core/entity/BaseECSWorld.h"
#include "engine/time/Routine.h"
#include "puzzle/board/Vector2Int.h"

namespace QuorelCore {
class TaskSequence;
}  // namespace QuorelCore

namespace ProjectApp::Data {
struct BasePassNewCoinVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

class CommonCongratulationUICtrl;
class EffectSystem;
class GoldFlySystem;
class LevelEntity;
class LevelGenerateSystem;
class PropSystem;
class SaveSystem;
class ScoreSystem;

// The free-prop offer handed to the offer window: which kind, which prop, and what the window
// tells when it closes (true: the prop was taken).
struct PropPushData {
    bool isTips = false;
    bool isReset = false;
    std::function<void(bool)> cb;
};

// The end bonus offered now and the blocks left when it began.
struct PassRewardData {
    int32_t reward = 0;
    int32_t remain = 0;
};

// The puzzle's world on "[GamePlay]": owns the board and the gameplay systems, listens to the
// gameplay messages and runs the level flow (start or resume a game, enter a level, route taps,
// the steps after each clear, the dead board, the free-prop offers, the end bonus, the level
// chest and the next level). Made once and never destroyed; its listeners stay while it is
// inactive. Main thread only.
class GamePlayWorld : public QuorelCore::BaseECSWorld {
  public:
    static constexpr std::string_view TAG = "[GamePlayWorld] ";
    static constexpr int32_t DiffLength = 5;
    static constexpr float HintDelay = 3.0f;
    static constexpr float StartAniDelay = 2.8f;
    static constexpr const char* LevelTimeEvent = "test_times_each_level";
    static constexpr float ChestCountDownSeconds = 0.5f;

    GamePlayWorld();
    ~GamePlayWorld() override;

    // The one world, or null before it is made.
    static GamePlayWorld* Instance() { return sInstance; }

    LevelEntity& Level() const { return *levelEntity; }
    LevelGenerateSystem& Generator() const { return *levelGenerateSystem; }
    PropSystem& Props() const { return *propSystem; }
    SaveSystem& Saver() const { return *saveSystem; }
    GoldFlySystem& GoldFly() const { return *goldFlySystem; }
    int32_t targetScores() const;

    void EnterGame();
    void LoadGame();
    void RestartGame();
    void NewLevel();
    static void ResetLimit();
    void EnterLevel();
    void NextLevel();
    void RevivalLevel();
    // The difficulty of the level to enter, from the sequence in force.
    static int32_t GetDiff();

    void OnBlockClick(const QuorelCore::Payload& payload);
    // True when no group of two or more is left (and CantEliminate was sent).
    bool CheckCantEliminate();
    bool TryPushProp(bool isTips);
    void PushProp(bool isTips, bool isReset);
    static bool IsPushProp(bool isTips);
    void EndGame();
    void GameOver();
    void ShowPassCoinReward(std::function<void()> onFinish);
    static const Data::BasePassNewCoinVO* GetNewPassRewardVO();
    // Pops every shown block of rows 1 to 9 without messages.
    void DebugEliminate();

    // True from the stuck board's offer or the level's end until the next level entry, so a
    // second CantEliminate does not end the level twice.
    bool IsLevelEnding() const { return mIsEnding; }
    bool mIsCountLevelTime = false;
    const bool mIsCheckAfterProp = true;
    bool recvChestBlock = false;
    bool recvPPkBlock = false;
    bool recvCheckEndGame = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Tick() override;

  private:
    void AddListeners();
    void RemoveListeners();
    void OnNextLevel(const QuorelCore::Payload& payload);
    void OnRevivalLevel(const QuorelCore::Payload& payload);
    void OnRestartGame(const QuorelCore::Payload& payload);
    void OnEliminateStart(const QuorelCore::Payload& payload);
    void OnEliminateEnd(const QuorelCore::Payload& payload);
    void OnCantEliminate(const QuorelCore::Payload& payload);
    void OnIsGameOver(const QuorelCore::Payload& payload);
    void OnEndLevelStartAni(const QuorelCore::Payload& payload);
    void OnConfirmUseProp(const QuorelCore::Payload& payload);
    void OnEliminateChestBlock(const QuorelCore::Payload& payload);
    void OnEliminatePPKBlock(const QuorelCore::Payload& payload);

    void ShowContinueWindow();
    void OnStartAniDue();
    Engine::Routine CoEndGame();
    Engine::Routine CoPassReward();
    void FinishLevel();
    // Keeps a sequence alive until it finishes; finished ones are dropped on the next run.
    QuorelCore::TaskSequence& NewSequence();
    void DropFinishedSequences();

    // The chest window's COLLECT stays hidden for its first BtnDuration seconds.
    static void HoldBackCollect(CommonCongratulationUICtrl& ctrl);
    // The shown number falls from `from` to `to`, rounded down at each update.
    static void CountDownChest(CommonCongratulationUICtrl& ctrl, int32_t from, int32_t to);

    struct ChestState;
    void GetPassCoin(const std::shared_ptr<ChestState>& chest, CommonCongratulationUICtrl& ctrl,
                     bool isDouble);

    static inline GamePlayWorld* sInstance = nullptr;
    std::unique_ptr<LevelEntity> levelEntity;
    std::unique_ptr<LevelGenerateSystem> levelGenerateSystem;
    std::unique_ptr<EffectSystem> effectSystem;
    std::unique_ptr<PropSystem> propSystem;
    std::unique_ptr<SaveSystem> saveSystem;
    std::unique_ptr<ScoreSystem> scoreSystem;
    std::unique_ptr<GoldFlySystem> goldFlySystem;
    std::vector<std::unique_ptr<QuorelCore::TaskSequence>> mSequences;
    std::vector<std::shared_ptr<bool>> mSequenceDone;
    bool mIsEnding = false;
    // The stuck board's offer window is open.
    bool mOfferOpen = false;
    // Counts level entries, so a start drop scheduled for an earlier entry does nothing.
    uint32_t mLevelEpoch = 0;
    int32_t mBlinkTick = 0;
};

}  // namespace ProjectApp
