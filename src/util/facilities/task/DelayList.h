#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace QuorelCore {

// A handle to a delay item: a pointer (raw or smart) to an IDelayItem.
template <class T>
concept DelayItemHandle = requires(const T& item) {
    { item->IsDestroyed() } -> std::convertible_to<bool>;
    item->SetIsDestroyed(true);
    { item == item } -> std::convertible_to<bool>;
};

// A list whose additions and removals can wait for a moment the owner picks
// (ApplyDelayCommand), so that code walking the list is not disturbed; the
// walkers skip the items whose IsDestroyed is set. Elements are handles of
// type T: `DelayList<Entity*>`, or `DelayList<std::shared_ptr<Entity>>` for a
// list that shares ownership of its items.
template <DelayItemHandle T>
class DelayList {
  public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // Appends at once.
    void Add(T item) { items_.push_back(std::move(item)); }

    // Appended at the next apply.
    void DelayAdd(T item) {
        delayAddList.push_back(std::move(item));
        m_AddDirty = true;
    }
    // Marks the item; it stays in the list until the next apply. A null
    // handle is ignored.
    void DelayRemove(const T& item) {
        if (!item) {
            return;
        }
        item->SetIsDestroyed(true);
        m_RemoveDirty = true;
    }
    // Removes at once the first element equal to the one at `index`; an index
    // out of range throws std::out_of_range.
    void DelayRemoveAt(std::size_t index) {
        const auto first = std::find(items_.begin(), items_.end(), items_.at(index));
        items_.erase(first);
    }

    // The pending removals, then the pending additions.
    void ApplyDelayCommand() {
        if (m_RemoveDirty) {
            std::erase_if(items_, [](const T& item) { return item && item->IsDestroyed(); });
            m_RemoveDirty = false;
        }
        if (m_AddDirty) {
            for (T& item : delayAddList) {
                items_.push_back(std::move(item));
            }
            delayAddList.clear();
            m_AddDirty = false;
        }
    }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Items waiting to be appended, in order.
    std::vector<T> delayAddList;

  private:
    std::vector<T> items_;
    bool m_RemoveDirty = false;
    bool m_AddDirty = false;
};

}  // namespace QuorelCore
