#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/bus/DenseIdMap.h"
#include "core/bus/HashedIdMap.h"
#include "core/bus/Listener.h"
#include "core/bus/MsgKey.h"
#include "core/pool/ListPool.h"
#include "core/timer/GuardedCall.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

namespace ListenerTableDetail {

// Small integer ids are indexed directly; the others are hashed.
template <class Msg, class Value>
struct IdMapOf {
    using type = HashedIdMap<Msg, Value>;
};
template <class Msg, class Value>
requires(std::is_integral_v<Msg> && sizeof(Msg) <= 4) struct IdMapOf<Msg, Value> {
    using type = DenseIdMap<Msg, Value>;
};

}  // namespace ListenerTableDetail

// The payload-free body of a bus table (ListenerTable): message id -> the listeners of that id in
// the order they were added. An id is present only while its list is non-empty; lists are borrowed
// from the list pool.
//
// All re-entrancy rules of dispatch live here. A turn calls the listeners of
// the list as it stood when the turn began, and no list is changed or let go
// while a turn of its table runs: a change made then (by a listener adding,
// removing, taking or clearing) is made on a copy borrowed from the pool,
// which takes the list's place, and the list the turns are reading stays as it
// was until the last of them ends. So a listener may add, remove, clear or
// dispatch again while it runs, and a turn copies nothing unless a listener
// changes its table. A table must outlive the turns on it; buses are destroyed
// at the end of a frame, never inside a dispatch.
template <class Msg>
class ListenerTableCore {
  public:
    using ListenerType = ListenerSlot;
    // Calls the listener of a slot with the turn's payload.
    using Call = void (*)(const ListenerSlot&, const void*);
    using Pool = ListPool<ListenerType>;
    using List = typename Pool::List;
    using Lists = std::vector<std::unique_ptr<List>>;
    using View = typename MsgKey<Msg>::View;

    ListenerTableCore() = default;
    ListenerTableCore(const ListenerTableCore&) = delete;
    ListenerTableCore& operator=(const ListenerTableCore&) = delete;

    void Add(View id, const ListenerType& listener) {
        std::unique_ptr<List>& list = m_lists.Slot(id);
        if (!list) {
            list = Pool::Get();
            ++m_count;
        } else if (Turning()) {
            list = CopyForChange(std::move(list));
        }
        list->push_back(listener);
    }

    // Removes the first equal listener; the removal that empties a list gives
    // it back to the pool and removes the id.
    void Remove(View id, const ListenerType& listener) {
        std::unique_ptr<List>* list = m_lists.Find(id);
        if (list == nullptr) {
            return;
        }
        auto found = std::find((*list)->begin(), (*list)->end(), listener);
        if (found == (*list)->end()) {
            return;
        }
        if ((*list)->size() == 1) {
            Drop(id);
            return;
        }
        if (Turning()) {
            const auto index = found - (*list)->begin();
            *list = CopyForChange(std::move(*list));
            found = (*list)->begin() + index;
        }
        (*list)->erase(found);
    }

    bool Contains(View id, const ListenerType& listener) const {
        const std::unique_ptr<List>* list = m_lists.Find(id);
        return list != nullptr &&
               std::find((*list)->begin(), (*list)->end(), listener) != (*list)->end();
    }

    bool Has(View id) const { return m_count != 0 && m_lists.Find(id) != nullptr; }

    // One table's turn for the id; false when the table has no list for it. A
    // lone listener is not guarded: its exception leaves the turn. With two or
    // more, each is guarded and logged.
    bool Invoke(View id, const void* param, Call call) {
        if (m_count == 0) {
            return false;  // most tables of a bus hold nothing for most ids
        }
        const std::unique_ptr<List>* slot = m_lists.Find(id);
        if (slot == nullptr) {
            return false;
        }
        const List& list = **slot;  // stays as it is until the turn ends
        const Turn turn(*this);
        if (list.size() == 1) {
            call(list.front(), param);
        } else {
            for (const ListenerType& listener : list) {
                InvokeGuarded(listener, param, call);
            }
        }
        return true;
    }

    // Gives the id's list back to the pool and removes the id, if present.
    void Drop(View id) {
        std::unique_ptr<List>* slot = m_lists.Find(id);
        if (slot == nullptr) {
            return;
        }
        std::unique_ptr<List> list = std::move(*slot);
        m_lists.Erase(id);
        --m_count;
        if (Turning()) {
            Keep(m_retired, std::move(list));
        } else {
            Pool::Release(std::move(list));
        }
    }

    // Removes the id and hands its list to the caller; null when the id is absent. Lets a
    // caller that guards the table with a lock change it under the lock and let the listeners
    // go (which may run a lambda's destructor) after releasing it.
    std::unique_ptr<List> Take(View id) {
        std::unique_ptr<List>* slot = m_lists.Find(id);
        if (slot == nullptr) {
            return nullptr;
        }
        std::unique_ptr<List> list = std::move(*slot);
        m_lists.Erase(id);
        --m_count;
        return Turning() ? CopyForChange(std::move(list)) : std::move(list);
    }

    // Empties the table and hands its lists to the caller, to be let go
    // without giving them back. While a turn runs the table keeps them until
    // it ends, and the result is empty.
    Lists TakeAll() {
        Lists lists;
        Lists& into = Turning() ? m_dropped : lists;
        m_lists.ForEach([&](std::unique_ptr<List>& list) { Keep(into, std::move(list)); });
        m_lists.Clear();
        m_count = 0;
        return lists;
    }

    // Forgets every list without giving it back.
    void Clear() { TakeAll(); }

  private:
    // Marks a turn of this table from its start to its end, however it ends.
    class Turn {
      public:
        explicit Turn(ListenerTableCore& table) : m_table(table) { ++m_table.m_turns; }
        ~Turn() {
            if (--m_table.m_turns == 0 && m_table.m_leftovers) {
                m_table.LetGoLeftovers();
            }
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

      private:
        ListenerTableCore& m_table;
    };

    bool Turning() const { return m_turns != 0; }

    // A pooled copy of a list that turns may be reading; the list itself is
    // kept until they end.
    std::unique_ptr<List> CopyForChange(std::unique_ptr<List> list) {
        std::unique_ptr<List> copy = Pool::Get();
        copy->assign(list->begin(), list->end());
        Keep(m_retired, std::move(list));
        return copy;
    }

    void Keep(Lists& into, std::unique_ptr<List> list) {
        into.push_back(std::move(list));
        m_leftovers = m_leftovers || Turning();
    }

    // Whatever the listener throws, the next one still runs.
    static void InvokeGuarded(const ListenerType& listener, const void* param, Call call) noexcept {
        try {
            call(listener, param);
        } catch (...) {
            LogFailure();
        }
    }

    // Out of line and cold, so that the dispatch loop stays small.
    [[gnu::cold, gnu::noinline]] static void LogFailure() noexcept {
        CallLoggingFailure([] { throw; });
    }

    // After the last turn: lists replaced during the turns go back to the
    // pool, lists cleared during them are let go. Letting a listener go may
    // run code that changes the table again; the loops take that in.
    [[gnu::noinline]] void LetGoLeftovers() {
        m_leftovers = false;
        while (!m_retired.empty()) {
            std::unique_ptr<List> list = std::move(m_retired.back());
            m_retired.pop_back();
            Pool::Release(std::move(list));
        }
        while (!m_dropped.empty()) {
            std::unique_ptr<List> list = std::move(m_dropped.back());
            m_dropped.pop_back();
        }
    }

    // The fields a dispatch reads first, together.
    std::size_t m_count = 0;  // ids present
    uint32_t m_turns = 0;
    bool m_leftovers = false;
    typename ListenerTableDetail::IdMapOf<Msg, std::unique_ptr<List>>::type m_lists;
    Lists m_retired;  // replaced while turns ran; back to the pool after them
    Lists m_dropped;  // cleared while turns ran; let go after them
};

}  // namespace QuorelCore
