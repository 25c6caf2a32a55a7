#pragma once

#include <map>
#include <string>

#include "core/mgr/BaseMgr.h"
#include "presentation/AssetLoader.h"
#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

// The resource manager. Resources come from the built-in folder; so far it
// offers its shared loader. Main thread only.
class ResMgr : public BaseMgr<ResMgr> {
  public:
    // The assets loaded once at start-up and kept for the whole run, by resource path; the
    // registration data fill it.
    std::map<std::string, UAssetType> permanentAssetDict;

    // The shared loader, made with the manager.
    AssetLoader& Loader() { return loader; }

  private:
    AssetLoader loader;
};

}  // namespace QuorelCore
