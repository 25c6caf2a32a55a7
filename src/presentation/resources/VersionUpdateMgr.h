#pragma once

#include "core/mgr/BaseComponentMgr.h"
#include "core/timer/Action.h"

namespace QuorelCore {

// The asset-bundle updater. The start-up scene skips it in development mode, which this system
// always runs in. Main thread only.
class VersionUpdateMgr : public BaseComponentMgr<VersionUpdateMgr> {
  public:
    // The updater's start-up: the install and asset checks, then the completion. Resources come
    // from the built-in folder, so there is nothing to check or fetch and the completion runs at
    // once.
    void StartUpProcess(const Action& complete) {
        if (complete) {
            complete();
        }
    }
};

}  // namespace QuorelCore
