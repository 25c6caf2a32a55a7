#include "core/timer/SimpleTimer.h"

#include <algorithm>

namespace QuorelCore {

std::vector<SimpleTimer::Entry>::iterator SimpleTimer::Find(const Action& action) {
    return std::find_if(mIntervalDic.begin(), mIntervalDic.end(),
                        [&action](const Entry& entry) { return entry.action == action; });
}

void SimpleTimer::AddTimer(float interval, const Action& action) {
    if (!action) {
        return;
    }
    if (interval <= 0) {
        action();
        return;
    }
    const float due = GetTime() + interval;
    auto found = Find(action);
    if (found != mIntervalDic.end()) {
        found->time = due;
    } else {
        mIntervalDic.push_back({action, due});
    }
}

void SimpleTimer::RemoveTimer(const Action& action) {
    auto found = Find(action);
    if (found != mIntervalDic.end()) {
        mIntervalDic.erase(found);
    }
}

void SimpleTimer::ClearAll() {
    mIntervalDic.clear();
    triggers.clear();
}

// The due set is fixed before any action runs: an action that an earlier one
// removes or re-schedules still runs in this pass (and loses that new due
// time), actions scheduled now wait for the next pass, and an action that
// schedules itself again stays scheduled since its entry is removed before it
// runs. ClearAll from an action empties the due set, which ends the pass.
void SimpleTimer::Update() {
    if (mIntervalDic.empty()) {
        return;
    }
    triggers.clear();
    const float now = GetTime();
    for (const Entry& entry : mIntervalDic) {
        if (entry.time <= now) {
            triggers.push_back(entry.action);
        }
    }
    for (size_t i = 0; i < triggers.size(); ++i) {
        // Our own copy survives the action clearing the lists.
        const Action action = triggers[i];
        RemoveTimer(action);
        action();
    }
    // Keeps the storage but not the actions, so that what they hold is let go
    // now rather than at the next pass.
    triggers.clear();
}

void SimpleTimer::OnDestroy() {
    ClearAll();
    mIntervalDic.shrink_to_fit();
    triggers.shrink_to_fit();
}

}  // namespace QuorelCore
