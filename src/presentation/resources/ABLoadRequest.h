#pragma once

#include <string>

#include "presentation/resources/ResLoadRequest.h"
#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

// One load of the bundle road: the bundle, the asset inside it and the callback of the request's
// kind (the same callbacks as a resource request). The kind also names what the bundle is asked
// for.
struct ABLoadRequest {
    // Not set by the bundle road.
    std::string assetPath;
    std::string abName;
    std::string assetName;
    bool isSyncMode = false;
    UAssetType assetType = UAssetType::Generic;
    ResLoadRequest::Callback callback;

    // Delivers the asset (or null) as a resource request of the same kind does.
    void OnLoaded(const AssetRef& asset) const {
        ResLoadRequest{assetPath, true, assetType, callback}.OnLoaded(asset);
    }
};

}  // namespace QuorelCore
