#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/MainLoopOrder.h"
#include "core/app/AppObjConst.h"
#include "core/bus/ListenerTable.h"
#include "core/mgr/SingletonComponent.h"
#include "core/pool/ListPool.h"

namespace QuorelCore {

// The queued bus: Dispatch, callable from any thread, only queues the message, and the bus
// delivers its queue to the listeners in its next per-frame update on the main thread, until the
// queue is empty (what is queued during the delivery included). Three tables run in a fixed
// order: priority, normal, once. T is the concrete bus (a component singleton in the
// "[Dispatcher]" group), Msg the id type, Param the payload.
//
// Threads: Dispatch may be called on any thread; everything else is main-thread only. The bus's
// own lock guards the queue and every change of the tables, so that the listener test of a
// Dispatch on another thread never reads a table while the main thread changes it. The main
// thread, the only writer, reads the tables for delivery without it. The lock is held for one
// queue or table operation at a time, never while a listener runs, never together with another
// lock; listeners and payloads that go away are let go after releasing it.
template <class T, class Msg, class Param>
class BaseMainThreadDispatcher : public SingletonComponent<T> {
  public:
    using ListenerType = Listener<Param>;
    using Table = ListenerTable<Msg, Param>;
    using MsgView = typename Table::View;

    // One queued message.
    struct MainThreadMsgClass {
        Msg currMsgId;
        Param currParam;
    };

    std::optional<std::string_view> ParentRootName() const override {
        return AppObjConst::DispatcherGoName;
    }
    int ExecutionOrder() const override { return MainLoopOrder::QueuedBus; }

    void AddPriorityListener(MsgView id, const ListenerType& listener) {
        Locked([&] { m_msgPriorityDict.Add(id, listener); });
    }
    void AddListener(MsgView id, const ListenerType& listener) {
        Locked([&] { m_msgDict.Add(id, listener); });
    }
    void AddOnceListener(MsgView id, const ListenerType& listener) {
        Locked([&] { m_msgOnceDict.Add(id, listener); });
    }

    void RemovePriorityListener(MsgView id, const ListenerType& listener) {
        Locked([&] { m_msgPriorityDict.Remove(id, listener); });
    }
    void RemoveListener(MsgView id, const ListenerType& listener) {
        Locked([&] { m_msgDict.Remove(id, listener); });
    }
    void RemoveOnceListener(MsgView id, const ListenerType& listener) {
        Locked([&] { m_msgOnceDict.Remove(id, listener); });
    }

    // Any thread. Queues the message when its id has a listener at this moment; otherwise the
    // message is dropped without a word.
    void Dispatch(MsgView id, Param param) {
        MainThreadMsgClass record{MsgKey<Msg>::Own(id), std::move(param)};
        std::lock_guard lock(m_lock);
        if (HasListener(id)) {
            m_msgQueue.push_back(std::move(record));
        }
    }
    // Without payload. `nullptr` means the same, as on the synchronous buses.
    void Dispatch(MsgView id) { Dispatch(id, Param{}); }
    template <class Null>
    requires std::is_null_pointer_v<Null>
    void Dispatch(MsgView id, Null) { Dispatch(id, Param{}); }

    // Delivers the queue, one message at a time, until it is empty. A lone listener's exception
    // leaves the update: the rest of that message's tables are skipped and the messages still
    // queued wait for the next frame.
    void Update() override {
        while (std::optional<MainThreadMsgClass> record = PopFront()) {
            AutoDispatch(record->currMsgId, record->currParam);
        }
    }

    // Delivers one message to the three tables; the tables are consulted now, not at Dispatch.
    void AutoDispatch(MsgView id, const Param& param) {
        InvokeMethods(m_msgPriorityDict, id, param);
        InvokeMethods(m_msgDict, id, param);
        InvokeMethods(m_msgOnceDict, id, param);
        if (!m_msgOnceDict.Has(id)) {
            return;
        }
        std::unique_ptr<typename Table::List> once;
        Locked([&] { once = m_msgOnceDict.Take(id); });
        Table::Pool::Release(std::move(once));
    }

    // One table's turn, with the synchronous bus's rules.
    void InvokeMethods(Table& table, MsgView id, const Param& param) { table.Invoke(id, param); }

    // Empties the queue and the three tables (their lists are dropped, not pooled). The bus
    // itself stays.
    void Clear() {
        std::deque<MainThreadMsgClass> queue;
        typename Table::Lists priority;
        typename Table::Lists normal;
        typename Table::Lists once;
        Locked([&] {
            queue.swap(m_msgQueue);
            priority = m_msgPriorityDict.TakeAll();
            normal = m_msgDict.TakeAll();
            once = m_msgOnceDict.TakeAll();
        });
    }

    // Queued messages are not delivered once the bus is gone.
    void OnDestroy() override {
        SingletonComponent<T>::OnDestroy();
        Clear();
    }

  private:
    template <class Change>
    void Locked(Change change) {
        std::lock_guard lock(m_lock);
        change();
    }

    // Under the lock.
    bool HasListener(MsgView id) const {
        return m_msgPriorityDict.Has(id) || m_msgDict.Has(id) || m_msgOnceDict.Has(id);
    }

    std::optional<MainThreadMsgClass> PopFront() {
        std::lock_guard lock(m_lock);
        if (m_msgQueue.empty()) {
            return std::nullopt;
        }
        std::optional<MainThreadMsgClass> head(std::move(m_msgQueue.front()));
        m_msgQueue.pop_front();
        return head;
    }

    std::mutex m_lock;
    std::deque<MainThreadMsgClass> m_msgQueue;
    Table m_msgPriorityDict;
    Table m_msgDict;
    Table m_msgOnceDict;
};

}  // namespace QuorelCore
