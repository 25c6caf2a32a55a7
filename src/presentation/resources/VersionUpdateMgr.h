#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// The asset-bundle updater. The start-up scene skips it in development mode, which this system
// always runs in; its start-up process comes with the updater. Main thread only.
class VersionUpdateMgr : public BaseComponentMgr<VersionUpdateMgr> {};

}  // namespace QuorelCore
