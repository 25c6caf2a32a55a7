#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// Keeps the permanent materials, shaders and fonts once the permanent assets have loaded. The
// engine has no renderer to warm shaders up for and the resource caches come with the resource
// loaders, so there is nothing to keep yet. Main thread only.
class GraphicsMgr : public BaseMgr<GraphicsMgr> {
  public:
    void InitPermanentGraphics() {}
};

}  // namespace QuorelCore
