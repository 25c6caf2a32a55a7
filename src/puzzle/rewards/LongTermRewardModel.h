#pragma once

#include <string>
#include <vector>

#include "core/module/BaseModel.h"

namespace ProjectApp::Data {
struct BaseDayRewardVO;
struct LongTermRewardVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// The long-term rewards: one level goal at a time from "LongTermReward" (cash, for the whole life
// of the account) and the day tasks of "LongDayReward1"/"LongDayReward2". The static checks are
// what the top bar and the progress senders read; every change lives in the preferences.
class LongTermRewardModel : public QuorelCore::BaseModel {
  public:
    // The day-task row that justifies coin payments; the window sets it to the first row.
    const Data::BaseDayRewardVO* mCurVo = nullptr;
    const Data::BaseDayRewardVO* CurDayReward() const { return mCurVo; }
    void SetCurrentDayRewardVO(const Data::BaseDayRewardVO* vo) {
        if (vo != nullptr) {
            mCurVo = vo;
        }
    }

    // A current level goal exists.
    static bool InProgress();
    // True for an empty "LongTermReward"; otherwise false while popLongTermRewardIndex is below
    // the row count + 1, else the negation of CheckHaveRewardToCollect.
    static bool CheckRewardFinish();
    // The current goal's level as text; empty without a goal.
    static std::string GetCurCompleteScore();
    // Pays the current goal as a cash request, adds it to the running total and moves to the
    // next goal; nothing without a goal.
    static void FetchGpCardReward();
    // Pays `amount` dollars as a cash request through the cash engine.
    static void FetchGpCardReward(float amount);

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

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
