#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The asset-bundle road. Resources come from the built-in folder in this system, so no bundle is
// ever loaded; the manager keeps the names of the bundles that would stay loaded. Main thread
// only.
class AssetBundleMgr : public BaseMgr<AssetBundleMgr> {
  public:
    // Bundles that reference counting never unloads, in the order they were added.
    std::vector<std::string> staticAssetBundleList;

    void AddStaticAssetBundle(std::string_view abPath) {
        staticAssetBundleList.emplace_back(abPath);
    }
};

}  // namespace QuorelCore
