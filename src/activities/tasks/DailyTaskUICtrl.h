#pragma once

#include <cstdint>
#include <memory>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

namespace Data {
struct BaseCoinTaskVO;
}  // namespace Data

class CommonCongratulationUI;
class CommonCongratulationUICtrl;
class DailyTaskModel;
class DailyTaskUI;

// The daily combo tasks: keeps one counter of the day per task (zeros at every money day and at
// a game start that finds the wrong number), shows a finished task's reward window and pays
// what the player collects. Nothing in the game opens the screen or finishes a task yet; both
// come through their screen-bus messages.
class DailyTaskUICtrl : public QuorelCore::BaseUICtrl {
  public:
    DailyTaskModel* model = nullptr;

    // The open screen, or null.
    DailyTaskUI* ui() const;
    // The number of tasks: always the row count of CoinTask1, whichever table supplies the rows.
    static int32_t taskCount();
    // The row of task i from the table in force; null outside the tasks or past that table.
    static const Data::BaseCoinTaskVO* GetTaskFromVo(int32_t i);
    // Exactly one zero per task, queued with the delayed save.
    static void ResetDailyTaskList();
    // Times task i was received today; 0 past the stored list.
    static int32_t ReceivedToday(int32_t i);

    void OnGameStart(const QuorelCore::Payload& arg);
    void OnNewDayStart(const QuorelCore::Payload& arg);
    // Payload: the task's position as a boxed int.
    void OnFinish(const QuorelCore::Payload& arg);
    void FinishTask(int32_t i, const Data::BaseCoinTaskVO& r);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override;
    void OnDispose() override {}

  private:
    struct Claim;
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    static void Collect(const std::shared_ptr<Claim>& claim, CommonCongratulationUICtrl& window,
                        bool doubled);
    static void CloseLater(CommonCongratulationUICtrl& window, CommonCongratulationUI& shown);
    static void CountReceived(int32_t i);
};

}  // namespace ProjectApp
