#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Component;

// The components of a Runtime in calling order: by execution order, then in
// the order they were added. Hooks run over a snapshot, so components added,
// removed or destroyed by a hook never disturb the walk.
class ComponentLoop {
  public:
    void Add(Component* component);
    // Fills `out` (cleared first, capacity kept) with the live components.
    void Snapshot(std::vector<Ref<Component>>& out);
    std::size_t Count();

  private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        Ref<Component> component;
    };
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace Engine
