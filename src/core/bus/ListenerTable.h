#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/bus/Listener.h"
#include "core/pool/ListPool.h"
#include "core/timer/GuardedCall.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

// How a bus keys its tables. Text ids are looked up through a view, so that a
// dispatch with a literal or a view allocates nothing.
template <class Msg>
struct MsgKey {
    using View = Msg;
    using Hash = std::hash<Msg>;
    using Equal = std::equal_to<Msg>;
    static Msg Own(View id) { return id; }
};

template <>
struct MsgKey<std::string> {
    using View = std::string_view;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    using Equal = std::equal_to<>;
    static std::string Own(View id) { return std::string(id); }
};

// One table of a bus: message id -> the listeners of that id in the order they
// were added. An id is present only while its list is non-empty; lists are
// borrowed from the list pool.
//
// All re-entrancy rules of dispatch live here. A turn never reads the table's
// list after calling a listener: a lone listener is called through its own
// copy, and two or more are called from a pooled snapshot. A listener may
// therefore add, remove, clear or dispatch again while it runs, even when that
// returns the list to the pool and a nested add takes it straight back.
template <class Msg, class Param>
class ListenerTable {
  public:
    using ListenerType = Listener<Param>;
    using Pool = ListPool<ListenerType>;
    using List = typename Pool::List;
    using View = typename MsgKey<Msg>::View;

    void Add(View id, const ListenerType& listener) {
        auto it = m_lists.find(id);
        if (it == m_lists.end()) {
            it = m_lists.emplace(MsgKey<Msg>::Own(id), Pool::Get()).first;
        }
        it->second->push_back(listener);
    }

    // Removes the first equal listener; the removal that empties a list gives
    // it back to the pool and removes the id.
    void Remove(View id, const ListenerType& listener) {
        auto it = m_lists.find(id);
        if (it == m_lists.end()) {
            return;
        }
        List& list = *it->second;
        auto found = std::find(list.begin(), list.end(), listener);
        if (found == list.end()) {
            return;
        }
        list.erase(found);
        if (list.empty()) {
            ReleaseList(it);
        }
    }

    bool Contains(View id, const ListenerType& listener) const {
        auto it = m_lists.find(id);
        return it != m_lists.end() &&
               std::find(it->second->begin(), it->second->end(), listener) != it->second->end();
    }

    bool Has(View id) const { return m_lists.find(id) != m_lists.end(); }

    // One table's turn for the id. A lone listener is not guarded: its
    // exception leaves the turn. With two or more, each is guarded and logged.
    void Invoke(View id, const Param& param) {
        if (m_lists.empty()) {
            return;  // most tables of a bus hold nothing; skip hashing the id
        }
        auto it = m_lists.find(id);
        if (it == m_lists.end()) {
            return;
        }
        if (it->second->size() == 1) {
            const ListenerType only = it->second->front();
            only(param);
            return;
        }
        std::unique_ptr<List> snapshot = Pool::Get();
        snapshot->assign(it->second->begin(), it->second->end());
        for (const ListenerType& listener : *snapshot) {
            InvokeGuarded(listener, param);
        }
        Pool::Release(std::move(snapshot));
    }

    // Gives the id's list back to the pool and removes the id, if present.
    void Drop(View id) {
        if (std::unique_ptr<List> list = Take(id)) {
            Pool::Release(std::move(list));
        }
    }

    // Removes the id and hands its list to the caller; null when the id is absent. Lets a
    // caller that guards the table with a lock change it under the lock and let the listeners
    // go (which may run a lambda's destructor) after releasing it.
    std::unique_ptr<List> Take(View id) {
        auto it = m_lists.find(id);
        if (it == m_lists.end()) {
            return nullptr;
        }
        std::unique_ptr<List> list = std::move(it->second);
        m_lists.erase(it);
        return list;
    }

    // Forgets every list without giving it back.
    void Clear() { m_lists.clear(); }

  private:
    using Map = std::unordered_map<Msg, std::unique_ptr<List>, typename MsgKey<Msg>::Hash,
                                   typename MsgKey<Msg>::Equal>;

    // Whatever the listener throws, the next one still runs.
    static void InvokeGuarded(const ListenerType& listener, const Param& param) {
        CallLoggingFailure([&] { listener(param); });
    }

    void ReleaseList(typename Map::iterator it) {
        Pool::Release(std::move(it->second));
        m_lists.erase(it);
    }

    Map m_lists;
};

}  // namespace QuorelCore
