#pragma once

#include <optional>
#include <string_view>

#include "core/MainLoopOrder.h"
#include "core/launch/AppObjConst.h"
#include "core/mgr/SingletonComponent.h"

namespace QuorelCore {

// The server-message bus: a component singleton in the "[Dispatcher]" group that hands the
// received server messages to their listeners on the main thread. Main thread only.
class WSNetDispatcher : public SingletonComponent<WSNetDispatcher> {
  public:
    std::optional<std::string_view> ParentRootName() const override {
        return AppObjConst::DispatcherGoName;
    }
    int ExecutionOrder() const override { return MainLoopOrder::ServerMessageBus; }

    // Empties the queue of received messages and the listener tables. Both arrive with the
    // server's message records, so there is nothing to empty yet.
    void Clear() {}
};

}  // namespace QuorelCore
