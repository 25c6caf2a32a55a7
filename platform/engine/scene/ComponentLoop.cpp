/*
 * Keeps components sorted by execution order while allowing additions during a walk. Add inserts
 * straight into entries_ when no walk is on, and otherwise parks the entry in added_. Settle
 * merges the parked entries and drops dead ones once walking_ is back to zero. Snapshot and Count
 * read both lists, so they are also right in the middle of a walk.
 */
#include "engine/scene/ComponentLoop.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace Engine {

// With orders 0, 0, 5 in the list, a new 0 lands at index 2, after its equals and before the 5.
void ComponentLoop::Insert(std::vector<Entry>& entries, Entry entry) {
    // Equal orders keep the order of addition: insert after every entry whose
    // order is not greater.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.order,
                               [](int order, const Entry& e) { return order < e.order; });
    entries.insert(at, std::move(entry));
}

void ComponentLoop::Add(Component* component) {
    Entry entry{component->ExecutionOrder(), nextSequence_++, Ref<Component>(component)};
    if (walking_ > 0) {
        added_.push_back(std::move(entry));
        return;
    }
    Insert(entries_, std::move(entry));
}

void ComponentLoop::EndWalk() {
    // Walks can nest: an inner one ending takes the count from 2 to 1, and the outer one still
    // relies on entries_ not moving.
    if (--walking_ == 0) {
        Settle();
    }
}

void ComponentLoop::Settle() {
    if (walking_ > 0) {
        return;
    }
    // The flag spares a scan of the whole list when no walk met a dead entry.
    if (sawDead_) {
        std::erase_if(entries_, [](const Entry& e) { return e.component.IsNull(); });
        sawDead_ = false;
    }
    // In the order they were added, each after its equals: the place Add
    // would have given it outside a walk.
    for (Entry& entry : added_) {
        if (!entry.component.IsNull()) {
            Insert(entries_, std::move(entry));
        }
    }
    added_.clear();
}

void ComponentLoop::Snapshot(std::vector<Ref<Component>>& out) {
    Settle();
    out.clear();
    const std::vector<Entry>* entries = &entries_;
    // Settle empties added_ outside a walk, so the merged copy is made only during one, leaving
    // entries_ untouched for the walker.
    if (!added_.empty()) {
        merged_ = entries_;
        for (const Entry& entry : added_) {
            Insert(merged_, entry);
        }
        entries = &merged_;
    }
    for (const Entry& e : *entries) {
        if (!e.component.IsNull()) {
            out.push_back(e.component);
        }
    }
    merged_.clear();
}

std::size_t ComponentLoop::Count() {
    Settle();
    std::size_t live = 0;
    for (const std::vector<Entry>* list : {&entries_, &added_}) {
        live += static_cast<std::size_t>(std::count_if(
            list->begin(), list->end(), [](const Entry& e) { return !e.component.IsNull(); }));
    }
    return live;
}

}  // namespace Engine
