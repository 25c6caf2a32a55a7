#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QuorelCore {

// Integer id -> nullable handle (null meaning "absent"), looked up without
// hashing while the ids sit close together, as the message ids of one bus do.
// One window of consecutive ids is held in a vector indexed by id - base; it
// grows to take a new id as long as it stays within kMaxWindow slots. Ids
// beyond that go to a hashed overflow map. The window only grows, and an id
// that did not fit could only be reached by a window wider than the bound, so
// an id lives in exactly one of the two.
template <class Id, class Value>
requires(std::is_integral_v<Id> && sizeof(Id) <= 4) class DenseIdMap {
  public:
    // 8 KB of handles at most, whatever the ids.
    static constexpr std::size_t kMaxWindow = 1024;

    Value* Find(Id id) {
        const std::size_t offset = Offset(id);
        if (offset < m_window.size()) {
            Value& value = m_window[offset];
            return value ? &value : nullptr;
        }
        return m_overflow.empty() ? nullptr : FindOverflow(id);
    }
    const Value* Find(Id id) const { return const_cast<DenseIdMap*>(this)->Find(id); }

    // The id's handle, null when the id was absent; the caller fills it.
    Value& Slot(Id id) {
        if (m_window.empty()) {
            m_base = id;
        }
        const std::size_t offset = Offset(id);
        if (offset < m_window.size()) {
            return m_window[offset];
        }
        if (Widen(id)) {
            return m_window[Offset(id)];
        }
        return m_overflow[id];
    }

    // Resets the id's handle and forgets the id.
    void Erase(Id id) {
        const std::size_t offset = Offset(id);
        if (offset < m_window.size()) {
            m_window[offset] = Value();
        } else {
            m_overflow.erase(id);
        }
    }

    void Clear() {
        m_window.clear();
        m_overflow.clear();
    }

    // Calls visit(handle) for each present id, in no particular order.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Value& value : m_window) {
            if (value) {
                visit(value);
            }
        }
        for (auto& entry : m_overflow) {
            if (entry.second) {
                visit(entry.second);
            }
        }
    }

  private:
    using Wide = int64_t;

    // Position in the window; ids below the base wrap to a huge offset.
    std::size_t Offset(Id id) const {
        return static_cast<std::size_t>(static_cast<Wide>(id) - static_cast<Wide>(m_base));
    }

    Value* FindOverflow(Id id) {
        auto it = m_overflow.find(id);
        return it == m_overflow.end() || !it->second ? nullptr : &it->second;
    }

    // Grows the window to cover the id, when that keeps it within bounds.
    bool Widen(Id id) {
        const Wide low = std::min(static_cast<Wide>(id), static_cast<Wide>(m_base));
        const Wide high =
            std::max(static_cast<Wide>(id),
                     static_cast<Wide>(m_base) + static_cast<Wide>(m_window.size()) - 1);
        if (high - low + 1 > static_cast<Wide>(kMaxWindow)) {
            return false;
        }
        const auto front = static_cast<std::size_t>(static_cast<Wide>(m_base) - low);
        std::vector<Value> window(static_cast<std::size_t>(high - low + 1));
        std::move(m_window.begin(), m_window.end(),
                  window.begin() + static_cast<std::ptrdiff_t>(front));
        m_window = std::move(window);
        m_base = static_cast<Id>(low);
        return true;
    }

    Id m_base{};
    std::vector<Value> m_window;
    std::unordered_map<Id, Value> m_overflow;
};

}  // namespace QuorelCore
