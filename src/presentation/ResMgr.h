#pragma once

#include "core/mgr/BaseMgr.h"
#include "presentation/AssetLoader.h"

namespace QuorelCore {

// The resource manager. Resources come from the built-in folder; so far it
// offers its shared loader. Main thread only.
class ResMgr : public BaseMgr<ResMgr> {
  public:
    // The shared loader, made with the manager.
    AssetLoader& Loader() { return loader; }

  private:
    AssetLoader loader;
};

}  // namespace QuorelCore
