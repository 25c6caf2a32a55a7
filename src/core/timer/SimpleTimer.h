#pragma once

#include <vector>

#include "core/timer/Action.h"
#include "core/timer/BaseTimer.h"

namespace QuorelCore {

// A timer component of delayed calls: at most one due time per action, so
// scheduling the same action again moves it. Without SetTimer it runs on
// scaled time. Actions are not guarded: a failing one ends the frame's pass,
// and the due actions after it run in the next pass. Main thread only.
class SimpleTimer : public BaseTimer {
  public:
    // One scheduled action; the entries keep the order of first scheduling.
    struct Entry {
        Action action;
        float time = 0;
    };

    SimpleTimer() : BaseTimer(TimerTimeType::Time) {}

    // A null action is ignored; an interval of 0 or less runs the action at
    // once and leaves its schedule as it was.
    void AddTimer(float interval, const Action& action);
    void RemoveTimer(const Action& action);
    // From an action, this also ends the running pass.
    void ClearAll();

    void Update() override;
    void OnDestroy() override;

    // Action -> due time.
    std::vector<Entry> mIntervalDic;
    // This pass's due actions; kept between passes so that its storage is reused.
    std::vector<Action> triggers;

  private:
    std::vector<Entry>::iterator Find(const Action& action);
};

}  // namespace QuorelCore
