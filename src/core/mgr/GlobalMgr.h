#pragma once

#include <vector>

#include "core/mgr/IMgr.h"
#include "core/mgr/Singleton.h"

namespace QuorelCore {

// The registry of every manager, in the order of registration, and the runner of their phases.
// It does not guard the phase hooks: a hook must not fail, since nothing after it would run.
// Main thread only.
class GlobalMgr : public Singleton<GlobalMgr> {
  public:
    // Registration order, without duplicates. The managers are owned by their own singletons
    // (plain managers) or by the engine (component managers).
    std::vector<IMgr*> allMgr;

    // Appends the manager unless the list holds it already.
    void AddMgr(IMgr* mgr);
    // Init of every manager, then StartUp of every manager, then the modules' start-up, then
    // AppMsg.System_ManagerStartUpComplete.
    void StartUp();
    // DisposeBefore of every manager, then Dispose of every manager; then the component
    // managers' group goes with every component manager in it, and the list is emptied.
    void DisposeAllMgr();
    // The singleton's Dispose, then the list is emptied.
    void Dispose() override;

  private:
    template <class Phase>
    void RunPhase(Phase phase);
};

}  // namespace QuorelCore
