/*
 * Turns a cached template into a scene object and tells which kinds have a typed load.
 */
#include "presentation/resources/AssetKind.h"

#include "engine/storage/Resources.h"

namespace QuorelCore {

Engine::SceneObject* AssetKind<UAssetType::SceneObject>::FromRef(const AssetRef& asset) {
    std::shared_ptr<const Engine::ObjectTemplate> objectTemplate =
        asset.As<Engine::ObjectTemplate>();
    return objectTemplate != nullptr ? Engine::Resources::Instantiate(*objectTemplate) : nullptr;
}

// The cases mirror the AssetKind specializations in the header, so a kind added there needs a case
// here.
bool IsLoadableKind(UAssetType kind) {
    switch (kind) {
        case UAssetType::Object:
        case UAssetType::Template:
        case UAssetType::SceneObject:
        case UAssetType::Sprite:
        case UAssetType::AudioClip:
        case UAssetType::TextAsset:
        case UAssetType::Shader:
        case UAssetType::Font:
            return true;
        default:
            return false;
    }
}

}  // namespace QuorelCore
