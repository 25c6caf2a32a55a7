#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Component;

// The components of a Runtime in calling order: by execution order, then in
// the order they were added. A walk sees the list as it stood when the walk
// began: components added meanwhile wait in a side list and join in order once
// the outermost walk ends; removed or destroyed ones read null and are skipped,
// and their entries are dropped after the walk. Steady frames copy nothing.
class ComponentLoop {
  public:
    void Add(Component* component);
    // Calls visit(Component*) for each live component, in calling order.
    template <class Visit>
    void Walk(Visit&& visit);
    // Fills `out` (cleared first, capacity kept) with the live components,
    // those added during a walk included in their place.
    void Snapshot(std::vector<Ref<Component>>& out);
    std::size_t Count();

  private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        Ref<Component> component;
    };
    // Ends a walk even when a visit throws.
    class WalkScope {
      public:
        explicit WalkScope(ComponentLoop& loop) : loop_(loop) { ++loop_.walking_; }
        ~WalkScope() { loop_.EndWalk(); }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

      private:
        ComponentLoop& loop_;
    };
    static void Insert(std::vector<Entry>& entries, Entry entry);
    void EndWalk();
    // Joins the side list and drops dead entries; only outside every walk.
    void Settle();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    std::vector<Entry> merged_;
    std::uint64_t nextSequence_ = 0;
    int walking_ = 0;
    bool sawDead_ = false;
};

template <class Visit>
void ComponentLoop::Walk(Visit&& visit) {
    Settle();
    WalkScope scope(*this);
    // By index over a size fixed at the start: nothing is inserted or erased
    // while a walk is on, so the entries neither move nor shift.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = entries_[i].component.Get();
        if (component == nullptr) {
            sawDead_ = true;
            continue;
        }
        visit(component);
    }
}

}  // namespace Engine
