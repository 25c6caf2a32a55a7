#include "util/facilities/ThreadMgr.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/time/CallbackGuard.h"
#include "engine/time/ThreadPool.h"
#include "engine/time/Time.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

ThreadMgr::ThreadMgr() : lastScaledTime(Engine::Time::ScaledTime()) {}

void ThreadMgr::RunAsyncThread(Action action) {
    while (!TryCountIn()) {
        Engine::ThreadPool::Sleep(1);
    }
    std::shared_ptr<Counter> count = useThreads;
    Engine::ThreadPool::QueueWork(
        [action = std::move(action), count] { RunAction(action, count); });
}

// The check and the count-in are one step, so no more than maxThreads run.
bool ThreadMgr::TryCountIn() {
    int32_t running = useThreads->load();
    while (running < maxThreads) {
        if (useThreads->compare_exchange_weak(running, running + 1)) {
            return true;
        }
    }
    return false;
}

// A failure is counted out first and then reported here: an exception that
// left the worker would end the process.
void ThreadMgr::RunAction(const Action& action, const std::shared_ptr<Counter>& count) {
    std::exception_ptr failure;
    try {
        if (action) {
            action();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    count->fetch_sub(1);
    if (failure) {
        LogUtil::LogError(Engine::CallbackGuard::ExceptionText(failure));
    }
}

void ThreadMgr::RunMainThread(float waitTime, Action action) {
    if (waitTime != 0) {
        std::lock_guard lock(_delayedsLock);
        _delayeds.push_back({ScaledNow() + waitTime, std::move(action)});
        return;
    }
    std::lock_guard lock(_actionsLock);
    _actions.push_back(std::move(action));
}

// The engine's clock belongs to the main thread; other threads read the
// value the last step saw, which is the clock of the frame in progress.
float ThreadMgr::ScaledNow() const {
    if (std::this_thread::get_id() == mainThread) {
        return Engine::Time::ScaledTime();
    }
    return lastScaledTime.load();
}

void ThreadMgr::Update() {
    lastScaledTime.store(Engine::Time::ScaledTime());
    RunImmediateActions();
    RunDelayedActions();
}

// Actions are not guarded: one that fails ends the step, and the rest of its
// batch is dropped at the next step.
void ThreadMgr::RunImmediateActions() {
    {
        std::lock_guard lock(_actionsLock);
        if (_actions.empty()) {
            return;
        }
        _currentActions.clear();
        _currentActions.swap(_actions);
    }
    for (const Action& action : _currentActions) {
        if (action) {
            action();
        }
    }
}

void ThreadMgr::RunDelayedActions() {
    const float now = Engine::Time::ScaledTime();
    {
        std::lock_guard lock(_delayedsLock);
        if (_delayeds.empty()) {
            return;
        }
        _currentDelayeds.clear();
        auto notDue = std::stable_partition(_delayeds.begin(), _delayeds.end(),
                                            [now](const auto& item) { return item.time <= now; });
        std::move(_delayeds.begin(), notDue, std::back_inserter(_currentDelayeds));
        _delayeds.erase(_delayeds.begin(), notDue);
    }
    for (const DelayedQueueItem& item : _currentDelayeds) {
        if (item.mainTreadAction) {
            item.mainTreadAction();
        }
    }
}

}  // namespace QuorelCore
