#pragma once

#include <type_traits>

#include "core/bus/ListenerTable.h"
#include "core/mgr/InstanceSlot.h"

namespace QuorelCore {

// The synchronous bus: a message id with one payload runs every listener of
// that id at once, on the sender's thread, before Dispatch returns. Four
// tables run in a fixed order: priority, normal, finally, once. T is the
// concrete bus (one singleton each), Msg the id type, Param the payload.
// Main thread only; no lock.
template <class T, class Msg, class Param>
class BaseDispatcher {
  public:
    using ListenerType = Listener<Param>;
    using Table = ListenerTable<Msg, Param>;
    using MsgView = typename Table::View;

    BaseDispatcher() = default;
    BaseDispatcher(const BaseDispatcher&) = delete;
    BaseDispatcher& operator=(const BaseDispatcher&) = delete;
    virtual ~BaseDispatcher() = default;

    static T* Instance() {
        if (m_instance.Get() == nullptr) {
            m_instance.Create();
        }
        return m_instance.Get();
    }

    void AddPriorityListener(MsgView id, const ListenerType& listener) {
        m_msgPriorityDict.Add(id, listener);
    }
    void AddListener(MsgView id, const ListenerType& listener) { m_msgDict.Add(id, listener); }
    void AddFinallyListener(MsgView id, const ListenerType& listener) {
        m_msgFinallyDict.Add(id, listener);
    }
    void AddOnceListener(MsgView id, const ListenerType& listener) {
        m_msgOnceDict.Add(id, listener);
    }

    void RemovePriorityListener(MsgView id, const ListenerType& listener) {
        m_msgPriorityDict.Remove(id, listener);
    }
    void RemoveListener(MsgView id, const ListenerType& listener) {
        m_msgDict.Remove(id, listener);
    }
    void RemoveFinallyListener(MsgView id, const ListenerType& listener) {
        m_msgFinallyDict.Remove(id, listener);
    }
    void RemoveOnceListener(MsgView id, const ListenerType& listener) {
        m_msgOnceDict.Remove(id, listener);
    }

    bool ContainsPriorityListener(MsgView id, const ListenerType& listener) const {
        return ContainsListener(id, listener, m_msgPriorityDict);
    }
    bool ContainsListener(MsgView id, const ListenerType& listener) const {
        return ContainsListener(id, listener, m_msgDict);
    }
    bool ContainsFinallyListener(MsgView id, const ListenerType& listener) const {
        return ContainsListener(id, listener, m_msgFinallyDict);
    }
    bool ContainsOnceListener(MsgView id, const ListenerType& listener) const {
        return ContainsListener(id, listener, m_msgOnceDict);
    }
    bool ContainsListener(MsgView id, const ListenerType& listener, const Table& table) const {
        return table.Contains(id, listener);
    }
    // Whether any table holds a list for the id.
    bool HasListener(MsgView id) const {
        return m_msgPriorityDict.Has(id) || m_msgDict.Has(id) || m_msgFinallyDict.Has(id) ||
               m_msgOnceDict.Has(id);
    }

    // The payload is handed by reference to every listener; the bus neither
    // copies nor keeps it. Each table is looked up only when its turn comes.
    void Dispatch(MsgView id, const Param& param) {
        m_msgPriorityDict.Invoke(id, param);
        m_msgDict.Invoke(id, param);
        m_msgFinallyDict.Invoke(id, param);
        // Without a once-list at its turn, no listener ran that could have added one.
        if (m_msgOnceDict.Invoke(id, param)) {
            m_msgOnceDict.Drop(id);
        }
    }
    // Without payload. `nullptr` means the same, rather than a payload that
    // holds a null pointer; a literal 0 stays a boxed number.
    void Dispatch(MsgView id) { Dispatch(id, NoPayload()); }
    template <class Null>
    requires std::is_null_pointer_v<Null>
    void Dispatch(MsgView id, Null) { Dispatch(id, NoPayload()); }

    // Empties the four tables, dropping their lists; the singleton stays.
    void Clear() {
        m_msgPriorityDict.Clear();
        m_msgDict.Clear();
        m_msgFinallyDict.Clear();
        m_msgOnceDict.Clear();
    }

    // The next Instance makes a new bus. This one stays alive, empty, until
    // the process ends, so that references cached by modules never dangle.
    virtual void Dispose() {
        m_instance.Retire(static_cast<T*>(this));
        Clear();
    }

  protected:
    Table m_msgPriorityDict;
    Table m_msgDict;
    Table m_msgFinallyDict;
    Table m_msgOnceDict;

  private:
    static const Param& NoPayload() {
        static const Param none{};
        return none;
    }

    static inline InstanceSlot<T> m_instance;
};

}  // namespace QuorelCore
