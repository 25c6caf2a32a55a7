#pragma once

#include <typeinfo>

#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

// The engine type behind each asset kind, filled once on first use; null for a kind the engine
// has no asset for. A cached or delivered asset of a kind is always of that kind's type.
class AssetTypeConst {
  public:
    struct Table {
        const std::type_info* GenericType = nullptr;
        const std::type_info* UObjectType = nullptr;
        const std::type_info* TemplateType = nullptr;
        const std::type_info* SceneObjectType = nullptr;
        const std::type_info* SpriteType = nullptr;
        const std::type_info* TextureType = nullptr;
        const std::type_info* AudioClipType = nullptr;
        const std::type_info* TextAssetType = nullptr;
        const std::type_info* MaterialType = nullptr;
        const std::type_info* ShaderType = nullptr;
        const std::type_info* FontType = nullptr;
        const std::type_info* VideoClipType = nullptr;
        const std::type_info* AnimationControllerType = nullptr;
        const std::type_info* DataAssetType = nullptr;
    };

    static const Table& Types();
    // The type the kind's asset has in a cache; null for an unknown kind or one without an asset.
    static const std::type_info* TypeOf(UAssetType kind);
};

}  // namespace QuorelCore
