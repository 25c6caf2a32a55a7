#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The build's version record, taken from the app-info values when the managers initialise; the
// record comes with the asset updater. Main thread only.
class VersionMgr : public BaseMgr<VersionMgr> {};

}  // namespace QuorelCore
