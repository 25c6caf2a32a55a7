#include "core/timer/TickMgr.h"

#include <algorithm>
#include <utility>

#include "core/timer/GuardedCall.h"

namespace QuorelCore {

namespace {

using Pool = ListPool<Action>;

void RemoveFirst(TickMgr::ActionList& list, const Action& action) {
    auto found = std::find(list.begin(), list.end(), action);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

void TickMgr::Init() {
    BaseComponentMgr<TickMgr>::Init();
}

void TickMgr::Add(const Action& action) {
    generalList.push_back(action);
}

void TickMgr::Remove(const Action& action) {
    RemoveFirst(generalList, action);
}

std::unique_ptr<TickMgr::ActionList>* TickMgr::Slot(TickUpdateType tickType, int priority) {
    const auto index = static_cast<size_t>(std::clamp(priority, 0, MaxUpdatesPriority - 1));
    switch (tickType) {
        case TickUpdateType::TickUpdate:
            return &updatesList[index];
        case TickUpdateType::LateTick:
            return &lateUpdatesList[index];
        case TickUpdateType::FixedTick:
            return &fixedUpdatesList[index];
    }
    return nullptr;
}

void TickMgr::Add(const Action& action, TickUpdateType tickType, int priority) {
    std::unique_ptr<ActionList>* slot = Slot(tickType, priority);
    if (slot == nullptr) {
        return;
    }
    if (!*slot) {
        *slot = Pool::Get();
    }
    (*slot)->push_back(action);
}

void TickMgr::Remove(const Action& action, TickUpdateType tickType, int priority) {
    std::unique_ptr<ActionList>* slot = Slot(tickType, priority);
    if (slot == nullptr || !*slot) {
        return;
    }
    RemoveFirst(**slot, action);
    if ((*slot)->empty()) {
        Pool::Release(std::move(*slot));
    }
}

// The general list has no guard: a failing action ends the frame's general
// pass, and the priority lists do not run that frame.
void TickMgr::Update() {
    for (size_t i = 0; i < generalList.size(); ++i) {
        // A copy, since the action may remove itself.
        const Action action = generalList[i];
        action();
    }
    RunGuarded(updatesList);
}

void TickMgr::LateUpdate() {
    RunGuarded(lateUpdatesList);
}

void TickMgr::FixedUpdate() {
    RunGuarded(fixedUpdatesList);
}

// Walks each live list by index, re-reading its slot at every step: an action
// may add to the list, or empty it and send it back to the pool.
void TickMgr::RunGuarded(PriorityLists& lists) {
    for (std::unique_ptr<ActionList>& slot : lists) {
        for (size_t i = 0; slot && i < slot->size(); ++i) {
            const Action action = (*slot)[i];
            CallLoggingFailure(action);
        }
    }
}

void TickMgr::Release(PriorityLists& lists) {
    for (std::unique_ptr<ActionList>& slot : lists) {
        if (slot) {
            Pool::Release(std::move(slot));
        }
    }
}

void TickMgr::OnDestroy() {
    BaseComponentMgr<TickMgr>::OnDestroy();
    generalList.clear();
    generalList.shrink_to_fit();
    Release(updatesList);
    Release(lateUpdatesList);
    Release(fixedUpdatesList);
}

}  // namespace QuorelCore
