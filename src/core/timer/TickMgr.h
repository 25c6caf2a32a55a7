#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/mgr/BaseComponentMgr.h"
#include "core/pool/ListPool.h"
#include "core/timer/Action.h"
#include "core/timer/TickUpdateType.h"

namespace QuorelCore {

// A per-frame manager of action lists: a general list run first in every
// frame without a guard, and per engine step ten priority lists (0 runs
// first), each action of which runs under its own guard. Priority lists are
// walked by index over the live list, so an action added to one during its
// pass runs in the same pass. Main thread only.
class TickMgr : public BaseComponentMgr<TickMgr> {
  public:
    static constexpr int MaxUpdatesPriority = 10;
    static constexpr int MaxLateUpdatesPriority = 10;
    static constexpr int MaxFixedUpdatesPriority = 10;

    using ActionList = ListPool<Action>::List;
    // One list per priority, empty (null) until its first action.
    using PriorityLists = std::array<std::unique_ptr<ActionList>, MaxUpdatesPriority>;

    void Init() override;

    void Add(const Action& action);
    void Remove(const Action& action);
    // Priorities above 9 are taken as 9, below 0 as 0; an unknown tick kind
    // is ignored.
    void Add(const Action& action, TickUpdateType tickType, int priority);
    void Remove(const Action& action, TickUpdateType tickType, int priority);

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    ActionList generalList;
    PriorityLists updatesList;
    PriorityLists lateUpdatesList;
    PriorityLists fixedUpdatesList;

  private:
    // The slot of that kind and priority; null for an unknown kind.
    std::unique_ptr<ActionList>* Slot(TickUpdateType tickType, int priority);
    static void RunGuarded(PriorityLists& lists);
    static void Release(PriorityLists& lists);
};

}  // namespace QuorelCore
