#pragma once

#include <vector>

#include "core/module/BaseModel.h"

namespace ProjectApp::Data {
struct BaseDayRewardVO;
struct LongTermRewardVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// Filed with the module registry under its class name; the reward window's own state and phases
// come with the rewards reached from play. The static checks below are what the top bar and the
// progress senders read.
class LongTermRewardModel : public QuorelCore::BaseModel {
  public:
    // Every day task of the player's list is finished; true for an empty list, so no progress
    // is reported before the list exists.
    static bool CheckDayTaskFnish();
    // The "LongTermReward" row of the current level goal, null when out of range.
    static const Data::LongTermRewardVO* GetCurLongTermRewardVO();
    // The gift switch is on and the player's best level has reached the current goal.
    static bool CheckHaveRewardToCollect();
    // Something can be collected: the current level goal, or a finished day task not yet
    // collected (while the gift switch is off, only one that does not pay cash).
    static bool CheckAllDayTaskToHaveReward();
    // The day-task rows in force (LongDayReward1 while configFlag is on, else LongDayReward2).
    static std::vector<const Data::BaseDayRewardVO*> GetVoList();
    // Row `index` of GetVoList, null when there is none.
    static const Data::BaseDayRewardVO* GetVo(int index);
    // Asks the cash engine to pay a fixed cash amount of a reward; the balance changes only when
    // the server answers.
    static void FetchGpCardReward(float amount);

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
