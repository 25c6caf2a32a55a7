#include "presentation/resources/ResourcesLoader.h"

#include <memory>
#include <optional>

#include "engine/storage/Resources.h"
#include "engine/time/Wait.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

namespace {

template <class T>
AssetRef Shared(std::optional<T> value) {
    return value ? AssetRef(std::make_shared<const T>(std::move(*value))) : AssetRef();
}

// The sprite the template's first sprite renderer shows (its own object first, then its
// children in order); null when none names one.
Engine::SpritePtr SpriteOfTemplate(const Engine::ObjectTemplate& objectTemplate) {
    for (const Engine::ObjectTemplate::ComponentEntry& entry : objectTemplate.components) {
        if (entry.type == "SpriteRenderer") {
            const std::string path = entry.fields.GetString("sprite", "");
            if (!path.empty()) {
                return Engine::Resources::LoadSprite(path);
            }
        }
    }
    for (const Engine::ObjectTemplate& child : objectTemplate.children) {
        if (Engine::SpritePtr sprite = SpriteOfTemplate(child)) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace

void ResourcesLoader::LoadAsset(ResLoadRequest request) {
    if (request.isSyncMode) {
        request.OnLoaded(SyncLoad(request.assetPath, request.assetType));
        return;
    }
    if (ResourcesLoader* loader = Instance()) {
        loader->StartRoutine(AsyncLoad(std::move(request)));
    }
}

// The stand-in engine reads a file at once; the asynchronous road still delivers in a later
// frame, as callers of an asynchronous load may rely on.
Engine::Routine ResourcesLoader::AsyncLoad(ResLoadRequest request) {
    co_await Engine::Wait::NextFrame{};
    request.OnLoaded(SyncLoad(request.assetPath, request.assetType));
}

AssetRef ResourcesLoader::SyncLoad(std::string_view path, UAssetType kind) {
    AssetRef asset = ReadFromEngine(path, kind);
    CheckAsset(asset, path);
    return asset;
}

void ResourcesLoader::CheckAsset(const AssetRef& asset, std::string_view path) {
    if (asset.IsNull()) {
        LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", path);
    }
}

AssetRef ResourcesLoader::ReadFromEngine(std::string_view path, UAssetType kind) {
    switch (kind) {
        case UAssetType::Generic:
        case UAssetType::Object:
        case UAssetType::TextAsset:
            return Shared(Engine::Resources::LoadText(path));
        case UAssetType::Template:
        case UAssetType::SceneObject:
            return Shared(Engine::Resources::LoadTemplate(path));
        case UAssetType::Sprite:
            return ReadSprite(path);
        case UAssetType::Shader:
            return Engine::Resources::LoadShader(path);
        case UAssetType::Font:
            return Engine::Resources::LoadFont(path);
        case UAssetType::AudioClip:
            return ReadAudioClip(path);
        default:
            // Textures, materials, videos, animation controllers and data assets: the engine
            // reads none of them from the resource folder.
            return {};
    }
}

// A picture file is a sprite of its own; otherwise the path names an object template whose
// sprite renderer shows one. The engine gives a placeholder for a missing picture, so a path
// with no file at all stays null (and is reported as such).
AssetRef ResourcesLoader::ReadSprite(std::string_view path) {
    if (Engine::Resources::FindFile(path, {".png"})) {
        return AssetRef(Engine::Resources::LoadSprite(path));
    }
    std::optional<Engine::ObjectTemplate> objectTemplate = Engine::Resources::LoadTemplate(path);
    return objectTemplate ? AssetRef(SpriteOfTemplate(*objectTemplate)) : AssetRef();
}

AssetRef ResourcesLoader::ReadAudioClip(std::string_view path) {
    if (!Engine::Resources::FindFile(path, {".wav", ".json"})) {
        return {};
    }
    return AssetRef(Engine::Resources::LoadAudioClip(path));
}

}  // namespace QuorelCore
