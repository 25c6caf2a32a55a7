#pragma once

#include "presentation/resources/BaseAssetLoader.h"

namespace QuorelCore {

// The loader of a long-lived owner: the resource manager's global loader and each logical
// scene's. It serves from the permanent cache only and caches nothing it loads itself (GetCache
// aside). Main thread only.
class AssetLoader final : public BaseAssetLoader {
  protected:
    const AssetRef* FindCached(std::string_view path) const override;
    void OnSyncLoaded(std::string_view /*path*/, const AssetRef& /*asset*/) override {}
};

}  // namespace QuorelCore
