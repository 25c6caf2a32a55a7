#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit
namespace UI::G503_longTermReward {
class com_progress;
class com_reward;
class com_taskItem;
}  // namespace UI::G503_longTermReward

namespace ProjectApp {

class LongTermRewardModel;
class LongTermRewardUICtrl;

// The long-term reward window: the current level goal and the day's tasks, each with its
// collect button; collected tasks sort below the others.
class LongTermRewardUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "LongTermRewardUI";
    // The row of the level goal among the rows' tags.
    static constexpr int32_t LevelGoal = -1;

    explicit LongTermRewardUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~LongTermRewardUI() override;

    LongTermRewardUICtrl* ctrl = nullptr;
    LongTermRewardModel* model = nullptr;
    UI::G503_longTermReward::com_reward* ui = nullptr;
    UI::G503_longTermReward::com_progress* _comProgress = nullptr;

    // Empties the list and fills it again from the preferences and the tables.
    void RefreshList();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void FillLevelGoal(UI::G503_longTermReward::com_taskItem& row);
    void FillDayTask(UI::G503_longTermReward::com_taskItem& row, int32_t index);
    // False when the row leaves the list (a cash reward while the gift switch is off).
    bool SetUpButton(UI::G503_longTermReward::com_taskItem& row, int32_t finishPage,
                     int32_t rewardKind, float amount, int32_t dayTask);
    void SortList();

    // The tap handler each pooled row's button carries, so a rebuild replaces it.
    std::unordered_map<const Toolkit::Object*, int> mTapIds;
};

}  // namespace ProjectApp
