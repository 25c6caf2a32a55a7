#include "engine/scene/ComponentLoop.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace Engine {

void ComponentLoop::Add(Component* component) {
    Entry entry{component->ExecutionOrder(), nextSequence_++, Ref<Component>(component)};
    // Equal orders keep the order of addition: insert after every entry whose
    // order is not greater.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.order,
                               [](int order, const Entry& e) { return order < e.order; });
    entries_.insert(at, std::move(entry));
}

void ComponentLoop::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.component.IsNull(); });
}

void ComponentLoop::Snapshot(std::vector<Ref<Component>>& out) {
    Compact();
    out.clear();
    for (const Entry& e : entries_) {
        out.push_back(e.component);
    }
}

std::size_t ComponentLoop::Count() {
    Compact();
    return entries_.size();
}

}  // namespace Engine
