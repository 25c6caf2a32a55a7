#pragma once

#include <optional>
#include <string_view>

#include "core/MainLoopOrder.h"
#include "core/app/AppObjConst.h"
#include "core/bus/Listener.h"
#include "core/bus/ListenerTable.h"
#include "core/mgr/SingletonComponent.h"

namespace QuorelCore {

// The received-message record base; the message catalogue sits above the buses.
struct S2CJsonProto;

// The server-message bus: a component singleton in the "[Dispatcher]" group that hands the
// received server messages to their listeners on the main thread. Main thread only.
class WSNetDispatcher : public SingletonComponent<WSNetDispatcher> {
  public:
    using ListenerType = Listener<S2CJsonProto>;

    std::optional<std::string_view> ParentRootName() const override {
        return AppObjConst::DispatcherGoName;
    }
    int ExecutionOrder() const override { return MainLoopOrder::ServerMessageBus; }

    // Listeners per server message name; the modules add theirs in their Init and remove them in
    // their Dispose. Delivery of received messages comes with the server channel.
    void AddListener(std::string_view name, const ListenerType& listener) {
        m_msgDict.Add(name, listener);
    }
    void RemoveListener(std::string_view name, const ListenerType& listener) {
        m_msgDict.Remove(name, listener);
    }
    bool ContainsListener(std::string_view name, const ListenerType& listener) const {
        return m_msgDict.Contains(name, listener);
    }

    // Hands one received message to the listeners of its name, now. The
    // per-frame delivery from the channel's queue comes with the channel.
    void Dispatch(std::string_view name, const S2CJsonProto& message) {
        m_msgDict.Invoke(name, message);
    }

    // Empties the listener table. The queue of received messages arrives with the server
    // channel, so there is no queue to empty yet.
    void Clear() { m_msgDict.Clear(); }

  private:
    ListenerTable<std::string, S2CJsonProto> m_msgDict;
};

}  // namespace QuorelCore
