/*
 * Maps each asset kind to the C++ type its loaded asset is stored as. The table is filled from the
 * AssetKind traits, so it follows them when a trait's Asset changes, and TypeOf picks the field
 * for a kind.
 */
#include "presentation/resources/AssetTypeConst.h"

#include "presentation/resources/AssetKind.h"

namespace QuorelCore {

namespace {

// Fields of kinds without traits, such as TextureType, are not assigned here and keep the initial
// value Table gives them.
AssetTypeConst::Table MakeTable() {
    AssetTypeConst::Table table;
    // Generic and Object loads read a file as it is; templates are what the caches keep for
    // both template kinds, a scene object being a copy made on delivery.
    table.GenericType = &typeid(AssetKind<UAssetType::Object>::Asset);
    table.UObjectType = &typeid(AssetKind<UAssetType::Object>::Asset);
    table.TemplateType = &typeid(AssetKind<UAssetType::Template>::Asset);
    table.SceneObjectType = &typeid(AssetKind<UAssetType::SceneObject>::Asset);
    table.SpriteType = &typeid(AssetKind<UAssetType::Sprite>::Asset);
    table.AudioClipType = &typeid(AssetKind<UAssetType::AudioClip>::Asset);
    table.TextAssetType = &typeid(AssetKind<UAssetType::TextAsset>::Asset);
    table.ShaderType = &typeid(AssetKind<UAssetType::Shader>::Asset);
    table.FontType = &typeid(AssetKind<UAssetType::Font>::Asset);
    return table;
}

}  // namespace

const AssetTypeConst::Table& AssetTypeConst::Types() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Table table = MakeTable();
    return table;
}

// Compare the type_info objects, not the pointers, as equal types need not share one address.
const std::type_info* AssetTypeConst::TypeOf(UAssetType kind) {
    const Table& t = Types();
    switch (kind) {
        case UAssetType::Generic:
            return t.GenericType;
        case UAssetType::Object:
            return t.UObjectType;
        case UAssetType::Template:
            return t.TemplateType;
        case UAssetType::SceneObject:
            return t.SceneObjectType;
        case UAssetType::Sprite:
            return t.SpriteType;
        case UAssetType::Texture:
            return t.TextureType;
        case UAssetType::AudioClip:
            return t.AudioClipType;
        case UAssetType::TextAsset:
            return t.TextAssetType;
        case UAssetType::Material:
            return t.MaterialType;
        case UAssetType::Shader:
            return t.ShaderType;
        case UAssetType::Font:
            return t.FontType;
        case UAssetType::VideoClip:
            return t.VideoClipType;
        case UAssetType::AnimationController:
            return t.AnimationControllerType;
        case UAssetType::DataAsset:
            return t.DataAssetType;
    }
    // Reached only by a value outside the listed kinds. The switch has no default, so compilers
    // can warn when a new kind lacks a case.
    return nullptr;
}

}  // namespace QuorelCore
