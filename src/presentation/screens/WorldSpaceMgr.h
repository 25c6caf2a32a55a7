#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// Keeps the root scene object of world-space objects; the root comes with the screen manager.
// Main thread only.
class WorldSpaceMgr : public BaseComponentMgr<WorldSpaceMgr> {};

}  // namespace QuorelCore
