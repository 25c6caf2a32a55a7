/*
 * Unloads an item's bundle and clears the pointer, so a second call does nothing.
 */
#include "presentation/resources/AssetBundleItem.h"

namespace QuorelCore {

void AssetBundleItem::Unload(bool unloadAllLoadedObjects) {
    if (assetBundle != nullptr) {
        assetBundle->Unload(unloadAllLoadedObjects);
        assetBundle.reset();
    }
}

}  // namespace QuorelCore
