/*
 * Empties the program's message buses in one call, and does so when this manager is disposed.
 */
#include "core/mgr/DispatcherMgr.h"

#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/DataDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/NetTimerDispatcher.h"
#include "core/bus/RedDotDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"

namespace QuorelCore {

namespace {

// A component bus gives null once the application has begun to quit, so none is made here then.
template <class Bus>
void ClearBus() {
    if (Bus* bus = Bus::Instance()) {
        bus->Clear();
    }
}

}  // namespace

// Clearing drops pending work too: for WSNetDispatcher, records queued but not yet delivered are
// lost along with its three listener tables. A bus added to the program is cleared here only if it
// gets its own line.
void DispatcherMgr::ClearAllDispatcher() {
    ClearBus<AppDispatcher>();
    ClearBus<ChannelDispatcher>();
    ClearBus<CtrlDispatcher>();
    ClearBus<DataDispatcher>();
    ClearBus<GameDispatcher>();
    ClearBus<MainThreadDispatcher>();
    ClearBus<ModelDispatcher>();
    ClearBus<UICtrlDispatcher>();
    ClearBus<RedDotDispatcher>();
    ClearBus<WSNetDispatcher>();
    ClearBus<NetTimerDispatcher>();
}

void DispatcherMgr::Dispose() {
    // The base step goes first: it removes this manager's own listeners and retires the instance
    // before the buses are emptied for everyone.
    BaseMgr<DispatcherMgr>::Dispose();
    ClearAllDispatcher();
}

}  // namespace QuorelCore
