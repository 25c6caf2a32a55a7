#pragma once

#include "presentation/resources/BaseAssetLoader.h"

namespace QuorelCore {

// The loader of a short-lived owner (a screen, a view, a pool of effect objects): it serves from
// the dynamic cache first and the permanent cache second, and every synchronous load it makes
// from the resource folder lands in the dynamic cache, which a scene switch empties. Releasing it
// only forgets its paths. Main thread only.
class DynamicAssetLoader final : public BaseAssetLoader {
  public:
    template <class T>
    std::shared_ptr<const T> GetInDynamicCache(std::string_view path) const {
        return ResMgr::Instance()->GetInDynamicCache<T>(path);
    }
    void AddDynamicAssetCache(std::string_view path, AssetRef asset);

  protected:
    const AssetRef* FindCached(std::string_view path) const override;
    void OnSyncLoaded(std::string_view path, const AssetRef& asset) override;
};

}  // namespace QuorelCore
