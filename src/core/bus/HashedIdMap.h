#pragma once

#include <unordered_map>

#include "core/bus/MsgKey.h"

namespace QuorelCore {

// Id -> nullable handle (null meaning "absent") by hashed id, for ids that are
// not small integers. The same operations as DenseIdMap.
template <class Msg, class Value>
class HashedIdMap {
  public:
    using View = typename MsgKey<Msg>::View;

    Value* Find(View id) {
        if (m_map.empty()) {
            return nullptr;  // most tables of a bus hold nothing; skip hashing the id
        }
        auto it = m_map.find(id);
        return it == m_map.end() || !it->second ? nullptr : &it->second;
    }
    const Value* Find(View id) const { return const_cast<HashedIdMap*>(this)->Find(id); }

    // The id's handle, null when the id was absent; the caller fills it.
    Value& Slot(View id) {
        auto it = m_map.find(id);
        if (it == m_map.end()) {
            it = m_map.emplace(MsgKey<Msg>::Own(id), Value()).first;
        }
        return it->second;
    }

    void Erase(View id) {
        auto it = m_map.find(id);
        if (it != m_map.end()) {
            m_map.erase(it);
        }
    }

    void Clear() { m_map.clear(); }

    // Calls visit(handle) for each present id, in no particular order.
    template <class Visit>
    void ForEach(Visit visit) {
        for (auto& entry : m_map) {
            if (entry.second) {
                visit(entry.second);
            }
        }
    }

  private:
    std::unordered_map<Msg, Value, typename MsgKey<Msg>::Hash, typename MsgKey<Msg>::Equal> m_map;
};

}  // namespace QuorelCore
