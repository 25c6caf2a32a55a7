#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/MathTypes.h"
#include "presentation/BaseUICtrl.h"

namespace UI::G503_longTermReward {
class com_taskItem;
}  // namespace UI::G503_longTermReward

namespace ProjectApp {

class LongTermRewardModel;
class LongTermRewardUI;

// Opens the long-term reward window from the top bar's gift button and pays what its rows
// collect after a rewarded video: coins for coin day tasks, cash for cash day tasks and level
// goals, each paid once when its flight lands.
class LongTermRewardUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* VideoTag = "daily_mission";

    LongTermRewardModel* model = nullptr;

    // The open window, or null.
    LongTermRewardUI* ui() const;

    void OpenUI(const QuorelCore::Payload& payload) override;
    void CloseUI(const QuorelCore::Payload& payload) override;
    // A tap on a row's button; `dayTask` is the task's position, LongTermRewardUI::LevelGoal
    // for the level goal.
    void Collect(UI::G503_longTermReward::com_taskItem& row, int32_t dayTask);
    void GetCoin(Engine::Vector2 start, int32_t amount);
    void GetGpCard(Engine::Vector2 start, bool isLongReward, float dayReward);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnOpenRequest(const QuorelCore::Payload& payload) { OpenUI(payload); }
    void OnCloseRequest(const QuorelCore::Payload& payload) { CloseUI(payload); }
    void RefreshDayReward(const QuorelCore::Payload& payload);
    void CollectEarned(int32_t dayTask, int32_t goalIndex, Engine::Vector2 start);

  public:
    // The level goal whose cash is on its way (-1: none), so a second video cannot pay it again
    // and its row shows it as taken.
    int32_t mGoalInFlight = -1;
};

}  // namespace ProjectApp
