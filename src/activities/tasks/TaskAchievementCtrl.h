#pragma once

#include <vector>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "data/tables/activity/TaskVOModel.h"

namespace ProjectApp {

class TaskAchievementConfigModel;
struct TaskKeyRows;

// Keeps the task dictionary current: rebuilt before the game starts and on request, so each key
// shows its first row that is not claimed or has no follow-up. At a new day it starts the daily
// counters and daily claims afresh. Runs only while the task switch is on.
class TaskAchievementCtrl : public QuorelCore::BaseCtrl {
  public:
    TaskAchievementConfigModel* model = nullptr;

    void Init() override;
    void Dispose() override;
    void UpdataTaskDic();

  protected:
    void AddListener() override;
    void OnInit() override;
    void OnDispose() override {}

  private:
    void Fill(const std::vector<Data::TaskVO>& list, int32_t kind);
    void OnUpdateTaskDic(const QuorelCore::Payload& /*arg*/) { UpdataTaskDic(); }
    void OnNewDays(const QuorelCore::Payload& arg);
    void OnClaimTaskAchievement(const QuorelCore::Payload& /*arg*/) {}
};

}  // namespace ProjectApp
