#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// Clears the message buses at quit, so that no listener outlives the modules that added it.
class DispatcherMgr : public BaseMgr<DispatcherMgr> {
  public:
    // Clears, in this order, the application, native-callback, controller, data, game,
    // main-thread, model, screen-controller, badge, server-message and net-timer buses, creating
    // any that do not exist yet, except the component buses once the application quits: those
    // are cleared only where they exist, since one made during the quit would never hear it and
    // would outlive it. The view bus and the typed change buses keep their listeners.
    void ClearAllDispatcher();
    // The manager's Dispose, then ClearAllDispatcher.
    void Dispose() override;
};

}  // namespace QuorelCore
