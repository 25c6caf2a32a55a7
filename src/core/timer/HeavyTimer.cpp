/*
 * Keeps keyed timers in an ordered map and fires the due ones once per update. Adds and removals
 * gather in two side lists; each update applies the removals, then the adds, then walks the map in
 * key order, not in order of due time. Callbacks run inside that walk, so whatever they schedule
 * or remove waits for the next update. ClearAll is the exception: it takes effect at once, and the
 * pass flags and the retired map keep the running task alive until the walk ends.
 */
#include "core/timer/HeavyTimer.h"

#include <algorithm>
#include <utility>

#include "util/log/LogUtil.h"

namespace QuorelCore {

namespace {

// Clears the pass flags and frees what ClearAll retired, also when a callback
// fails.
class PassScope {
  public:
    PassScope(bool& inPass, bool& cleared, HeavyTimer::TaskMap& retired)
        : m_inPass(inPass), m_cleared(cleared), m_retired(retired) {
        m_inPass = true;
        m_cleared = false;
    }
    // The flags drop before the retired tasks are freed, so a ClearAll reached from a dying
    // callback's captures empties timerList directly instead of swapping it into the map being
    // cleared.
    ~PassScope() {
        m_inPass = false;
        m_cleared = false;
        m_retired.clear();
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

  private:
    bool& m_inPass;
    bool& m_cleared;
    HeavyTimer::TaskMap& m_retired;
};

}  // namespace

// --- TimerTask

HeavyTimer::TimerTask::TimerTask(HeavyTimer* owner, std::string key, TimerMode mode, float start,
                                 float span, TimerEvent event)
    : heavyTimer(owner),
      name(std::move(key)),
      mode(mode),
      startTime(start),
      duration(span),
      timerEvent(std::move(event)) {}

HeavyTimer::TimerTask::TimerTask(HeavyTimer* owner, std::string key, TimerMode mode, float start,
                                 float span, TimerArgsEvent event, Args eventArgs)
    : heavyTimer(owner),
      name(std::move(key)),
      mode(mode),
      startTime(start),
      duration(span),
      timerArgsEvent(std::move(event)),
      args(std::move(eventArgs)) {}

float HeavyTimer::TimerTask::TimeLeft() const {
    const float elapsed = heavyTimer->GetTime() - startTime;
    // Finished pauses push the due time back. Started at 100 for 10 seconds, paused at 104 and
    // resumed at 109, breakDuration is 5, so at 109 this gives 5 + 10 - 9 = 6, the same as at 104.
    return std::max(0.0f, breakDuration + duration - elapsed);
}

void HeavyTimer::TimerTask::Break() {
    // A second Break keeps the first breakStart; overwriting it would lose the pause time already
    // passed.
    if (!isBreak) {
        isBreak = true;
        breakStart = heavyTimer->GetTime();
    }
}

void HeavyTimer::TimerTask::Resume() {
    if (isBreak) {
        isBreak = false;
        breakDuration += heavyTimer->GetTime() - breakStart;
    }
}

void HeavyTimer::TimerTask::Run() {
    // The pause flag is tested on its own because TimeLeft can reach 0 during a pause.
    if (isBreak || TimeLeft() > 0) {
        return;
    }
    if (mode == TimerMode::Repeat) {
        // The next period counts from this pass, not from the missed due time.
        startTime = heavyTimer->GetTime();
        // Pauses of the finished period must not lengthen the next one.
        breakDuration = 0;
    } else {
        // This only records the key, so the task stays valid while it fires. Recording it before
        // the callback means a callback that throws still leaves the timer due for removal, and
        // one that adds the same key again gets its new timer.
        heavyTimer->RemoveTimer(name);
    }
    Fire();
}

void HeavyTimer::TimerTask::Fire() {
    if (timerEvent) {
        timerEvent();
    }
    if (timerArgsEvent) {
        timerArgsEvent(args);
    }
}

// --- adding

bool HeavyTimer::AddTimer(std::string_view key, float duration, TimerEvent callback) {
    return InternalAddTimer(TimerTask(this, std::string(key), TimerMode::Normal, GetTime(),
                                      duration, std::move(callback)));
}

bool HeavyTimer::AddTimer(std::string_view key, float duration, TimerArgsEvent callback,
                          Args args) {
    return InternalAddTimer(TimerTask(this, std::string(key), TimerMode::Normal, GetTime(),
                                      duration, std::move(callback), std::move(args)));
}

bool HeavyTimer::AddRepeatTimer(std::string_view key, float duration, TimerEvent callback) {
    return InternalAddTimer(TimerTask(this, std::string(key), TimerMode::Repeat, GetTime(),
                                      duration, std::move(callback)));
}

bool HeavyTimer::AddRepeatTimer(std::string_view key, float duration, TimerArgsEvent callback,
                                Args args) {
    return InternalAddTimer(TimerTask(this, std::string(key), TimerMode::Repeat, GetTime(),
                                      duration, std::move(callback), std::move(args)));
}

bool HeavyTimer::InternalAddTimer(TimerTask task) {
    if (task.name.empty()) {
        return false;
    }
    if (task.duration <= 0) {
        if (task.mode == TimerMode::Repeat) {
            LogUtil::LogError("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero");
        } else {
            // Fires from the local task, which never enters a list, so the caller gets false
            // although the callback ran.
            task.Fire();
        }
        return false;
    }
    // The key is copied because the task, name included, is moved in the next call. A pending add
    // with the same key is replaced, while an active one keeps running until the next update.
    std::string key = task.name;
    addTimerList.insert_or_assign(std::move(key), std::move(task));
    return true;
}

// --- single keys

HeavyTimer::TimerTask* HeavyTimer::FindActive(std::string_view key) {
    // Pending adds are not searched: until the next update a new timer cannot be paused or removed
    // and does not count as running.
    auto found = timerList.find(key);
    return found != timerList.end() ? &found->second : nullptr;
}

const HeavyTimer::TimerTask* HeavyTimer::FindActive(std::string_view key) const {
    auto found = timerList.find(key);
    return found != timerList.end() ? &found->second : nullptr;
}

bool HeavyTimer::RemoveTimer(std::string_view key) {
    if (FindActive(key) == nullptr) {
        return false;
    }
    // The timer stays active until the next update, so it can still fire in the current pass and
    // be removed twice; its key is listed once.
    if (std::find(destroyTimerList.begin(), destroyTimerList.end(), key) ==
        destroyTimerList.end()) {
        destroyTimerList.emplace_back(key);
    }
    return true;
}

bool HeavyTimer::IsRunning(std::string_view key) const {
    return FindActive(key) != nullptr;
}

float HeavyTimer::GetTimerLeft(std::string_view key) const {
    const TimerTask* task = FindActive(key);
    // 0 stands both for an unknown key and for a timer already due.
    return task != nullptr ? task->TimeLeft() : 0.0f;
}

void HeavyTimer::BreakTimer(std::string_view key) {
    if (TimerTask* task = FindActive(key)) {
        task->Break();
    }
}

void HeavyTimer::ResumeTimer(std::string_view key) {
    if (TimerTask* task = FindActive(key)) {
        task->Resume();
    }
}

// --- prefixes (the map is ordered, so the keys of a prefix are one range)

template <class Visit>
void HeavyTimer::ForEachWithPrefix(std::string_view prefix, Visit&& visit) {
    // Starts at the first key not below the prefix and stops at the first that lacks it: for "ab"
    // among "aa", "ab1", "abc" and "b", it visits "ab1" and "abc". An empty prefix visits every
    // timer.
    for (auto it = timerList.lower_bound(prefix);
         it != timerList.end() && std::string_view(it->first).starts_with(prefix); ++it) {
        visit(it->second);
    }
}

void HeavyTimer::BreakTimerWithPrefix(std::string_view prefix) {
    ForEachWithPrefix(prefix, [](TimerTask& task) { task.Break(); });
}

void HeavyTimer::ResumeTimerWithPrefix(std::string_view prefix) {
    ForEachWithPrefix(prefix, [](TimerTask& task) { task.Resume(); });
}

void HeavyTimer::ClearTimerWithPrefix(std::string_view prefix) {
    ForEachWithPrefix(prefix, [this](TimerTask& task) { RemoveTimer(task.name); });
}

float HeavyTimer::GetTimerLeftWithPrefix(std::string_view prefix) const {
    auto first = timerList.lower_bound(prefix);
    if (first == timerList.end() || !std::string_view(first->first).starts_with(prefix)) {
        return 0;
    }
    // The first match in key order, not the one with the least time left.
    return first->second.TimeLeft();
}

void HeavyTimer::ClearAll() {
    addTimerList.clear();
    destroyTimerList.clear();
    // Only the first clear of a pass swaps. A second swap would bring the retired tasks back into
    // timerList, and the clear below would free the one still running.
    if (m_inPass && !m_clearedInPass) {
        // The pass is walking timerList and a callback of it is running: keep
        // the nodes alive until the walk has stopped.
        m_retired.swap(timerList);
        m_clearedInPass = true;
    }
    timerList.clear();
}

// --- the pass

void HeavyTimer::Update() {
    ApplyPendingRemovals();
    ApplyPendingAdds();
    RunActiveTimers();
}

// Removals first, so a key removed and added again between two updates ends
// with the new timer active.
void HeavyTimer::ApplyPendingRemovals() {
    for (const std::string& key : destroyTimerList) {
        auto found = timerList.find(key);
        if (found != timerList.end()) {
            timerList.erase(found);
        }
    }
    destroyTimerList.clear();
}

void HeavyTimer::ApplyPendingAdds() {
    while (!addTimerList.empty()) {
        // Moving the node keeps the task where it was allocated.
        auto node = addTimerList.extract(addTimerList.begin());
        auto active = timerList.find(node.key());
        // The new timer replaces an active one of the same key; without the erase, insert would
        // refuse the node and the add would be lost.
        if (active != timerList.end()) {
            timerList.erase(active);
        }
        timerList.insert(std::move(node));
    }
}

// The map is never changed while it is walked: removals wait for the next
// update and adds wait in addTimerList. Only ClearAll empties it, and that
// ends the walk.
void HeavyTimer::RunActiveTimers() {
    if (timerList.empty()) {
        return;
    }
    PassScope scope(m_inPass, m_clearedInPass, m_retired);
    for (auto it = timerList.begin(); it != timerList.end(); ++it) {
        it->second.Run();
        // Must be tested before the iterator advances: after a swap it points into the retired map
        // and would never meet the end of timerList.
        if (m_clearedInPass) {
            break;
        }
    }
}

void HeavyTimer::OnDestroy() {
    ClearAll();
}

}  // namespace QuorelCore
