#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/timer/BaseTimer.h"

namespace QuorelCore {

// A timer component of keyed timers: named by text keys, pausable, with the
// time they have left, and reachable in groups by a key prefix. Adds and
// removals take effect at the next update, so callbacks may add, remove,
// pause and resume freely. Without SetTimer it has no clock and never fires.
// Callbacks are not guarded: a failing one ends the frame's pass. Main thread
// only.
class HeavyTimer : public BaseTimer {
  public:
    enum class TimerMode : int32_t {
        // Fires once and is removed.
        Normal = 0,
        // Fires every duration until removed.
        Repeat = 1,
    };

    using TimerEvent = std::function<void()>;
    using Args = std::vector<std::any>;
    using TimerArgsEvent = std::function<void(const Args&)>;

    // One keyed timer; private to its component.
    class TimerTask {
      public:
        TimerTask(HeavyTimer* owner, std::string key, TimerMode mode, float start, float span,
                  TimerEvent event);
        TimerTask(HeavyTimer* owner, std::string key, TimerMode mode, float start, float span,
                  TimerArgsEvent event, Args eventArgs);

        // The firing check of one pass.
        void Run();
        // Runs the plain callback, then the array callback with its arguments.
        void Fire();
        void Break();
        void Resume();
        // Never negative; keeps falling while paused, restored on resuming.
        float TimeLeft() const;

        HeavyTimer* heavyTimer;
        std::string name;
        TimerMode mode;
        float startTime;
        float duration;
        bool isBreak = false;
        float breakStart = 0;
        float breakDuration = 0;
        TimerEvent timerEvent;
        TimerArgsEvent timerArgsEvent;
        Args args;
    };

    using TaskMap = std::map<std::string, TimerTask, std::less<>>;

    HeavyTimer() : BaseTimer(TimerTimeType::Null) {}

    // False for an empty key or a duration of 0 or less (a once-timer's
    // callback then runs at once; a repeating one is refused with an error).
    bool AddTimer(std::string_view key, float duration, TimerEvent callback);
    bool AddTimer(std::string_view key, float duration, TimerArgsEvent callback, Args args);
    bool AddRepeatTimer(std::string_view key, float duration, TimerEvent callback);
    bool AddRepeatTimer(std::string_view key, float duration, TimerArgsEvent callback, Args args);
    // False when no active timer has the key; else its removal is recorded
    // for the next update.
    bool RemoveTimer(std::string_view key);
    bool IsRunning(std::string_view key) const;
    float GetTimerLeft(std::string_view key) const;
    void BreakTimer(std::string_view key);
    void ResumeTimer(std::string_view key);
    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);
    void ClearTimerWithPrefix(std::string_view prefix);
    float GetTimerLeftWithPrefix(std::string_view prefix) const;
    // Drops every timer in every state at once; from a callback it also ends
    // the running pass.
    void ClearAll();

    void Update() override;
    void OnDestroy() override;

    // Timers added since the last update.
    TaskMap addTimerList;
    // The active timers.
    TaskMap timerList;
    // Removals requested since the last update, each key once.
    std::vector<std::string> destroyTimerList;

  private:
    bool InternalAddTimer(TimerTask task);
    void ApplyPendingRemovals();
    void ApplyPendingAdds();
    void RunActiveTimers();
    TimerTask* FindActive(std::string_view key);
    const TimerTask* FindActive(std::string_view key) const;
    // Runs `visit` on every active timer whose key begins with `prefix`, in
    // walking order. The visits only flag timers or record removals, never
    // change the map, so no copy of the keys is needed.
    template <class Visit>
    void ForEachWithPrefix(std::string_view prefix, Visit&& visit);

    // Set by ClearAll during a pass, which then stops.
    bool m_clearedInPass = false;
    bool m_inPass = false;
    // What ClearAll took out of timerList during a pass, freed when the pass
    // has stopped walking it.
    TaskMap m_retired;
};

}  // namespace QuorelCore
