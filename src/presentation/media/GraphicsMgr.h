#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// Keeps the permanent materials, shaders and fonts once the permanent assets have loaded; the
// caches come with the resource loaders. Main thread only.
class GraphicsMgr : public BaseMgr<GraphicsMgr> {};

}  // namespace QuorelCore
