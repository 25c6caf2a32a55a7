#pragma once

#include <string_view>

#include "core/mgr/BaseMgr.h"
#include "presentation/AssetLoader.h"

namespace QuorelCore {

// The resource manager. Resources come from the built-in folder; so far it
// offers its shared loader and the unload that the configuration tables call.
// Main thread only.
class ResMgr : public BaseMgr<ResMgr> {
  public:
    // The shared loader, made with the manager.
    AssetLoader& Loader() { return loader; }

    // Nothing is cached per path, so there is nothing to release.
    void Unload(std::string_view /*assetPath*/) {}

  private:
    AssetLoader loader;
};

}  // namespace QuorelCore
