#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/AssetBundle.h"

namespace QuorelCore {

// One loaded bundle of the bundle road with its reference count. A bundle file that could not be
// opened still makes an item, without a bundle, so that the loads waiting on it end.
class AssetBundleItem {
  public:
    std::string abName;
    std::shared_ptr<Engine::AssetBundle> assetBundle;
    int32_t Referenced = 0;
    bool IsStatic = false;

    AssetBundleItem(std::string name, std::shared_ptr<Engine::AssetBundle> bundle, bool isStatic)
        : abName(std::move(name)), assetBundle(std::move(bundle)), IsStatic(isStatic) {}

    Engine::AssetBundle* GetAssetBundle() const { return assetBundle.get(); }
    void AddReferenced() { ++Referenced; }
    void RemoveReferenced() { --Referenced; }
    bool CanUnload() const { return !IsStatic && Referenced <= 0; }
    // Unloads the engine's bundle and drops it.
    void Unload(bool unloadAllLoadedObjects);
};

}  // namespace QuorelCore
