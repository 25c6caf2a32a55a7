#pragma once

#include <map>
#include <string>

#include "core/mgr/BaseMgr.h"
#include "presentation/AssetLoader.h"
#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

// The resource manager. Resources come from the built-in folder; so far it offers its shared
// loader and the two start-up steps of the assets. Main thread only.
class ResMgr : public BaseMgr<ResMgr> {
  public:
    // The assets loaded once at start-up and kept for the whole run, by resource path; the
    // registration data fill it.
    std::map<std::string, UAssetType> permanentAssetDict;

    // The shared loader, made with the manager.
    AssetLoader& Loader() { return loader; }

    // Resources come from the built-in folder, which needs no preparation:
    // AppMsg::System_AssetsInitComplete goes out at once.
    void InitAssets();
    // Loads every permanent asset through the load pipeline; once all have arrived, the graphics
    // and audio managers take theirs and AppMsg::System_PermanentAssetsInitComplete goes out.
    void InitPermanentAssets();

  private:
    void OnAllLoadPermanentComplete();

    AssetLoader loader;
};

}  // namespace QuorelCore
