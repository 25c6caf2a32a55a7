#pragma once

#include <algorithm>
#include <vector>

#include "engine/input/EventAction.h"

namespace Engine {

// The engine's event object: a list of listeners that code adds to and
// removes from, invoked in the order added. Listeners may add or remove
// listeners while it is invoked; the change counts from the next Invoke.
// Main thread only.
template <class... Args>
class EngineEvent {
  public:
    using Action = EventAction<Args...>;

    // A listener added twice runs twice. A null action is ignored.
    void AddListener(const Action& action) {
        if (action) {
            listeners_.push_back(action);
        }
    }
    // Removes every registration equal to `action`.
    void RemoveListener(const Action& action) { std::erase(listeners_, action); }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // An exception from a listener passes to the caller; the listeners after
    // it do not run.
    void Invoke(Args... args) const {
        const std::vector<Action> snapshot = listeners_;
        for (const Action& action : snapshot) {
            action(static_cast<Args>(args)...);
        }
    }

  private:
    std::vector<Action> listeners_;
};

}  // namespace Engine
