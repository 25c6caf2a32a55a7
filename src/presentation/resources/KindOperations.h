/*
 * Gives a loader class one plainly named method per asset kind without virtual calls: the public
 * methods cast this object to Self and forward to its Load or SyncLoad with the kind fixed as a
 * template argument. Self derives from KindOperations<Self> and must make both templates
 * accessible, because this base is not its friend. Caching, recording and timing are left to Self.
 * The callback forms move the callback on; the SyncLoad forms return the result directly.
 */
#pragma once

#include <string_view>
#include <utility>

#include "presentation/resources/AssetKind.h"

namespace QuorelCore {

// The named per-kind loads (LoadTemplate, SyncLoadSprite ...) over a class's
// Load<K> (path, callback, synchronous flag) and SyncLoad<K> (path) -> result.
template <class Self>
class KindOperations {
  public:
    // The template keyword is required because the type of Me() depends on Self; without it the <
    // after Load would be parsed as less-than.
    void LoadObject(std::string_view path, LoadedObjectFunc callback, bool sync) {
        Me().template Load<UAssetType::Object>(path, std::move(callback), sync);
    }
    void LoadTemplate(std::string_view path, LoadedTemplateFunc callback, bool sync) {
        Me().template Load<UAssetType::Template>(path, std::move(callback), sync);
    }
    void LoadSceneObject(std::string_view path, LoadedSceneObjectFunc callback, bool sync) {
        Me().template Load<UAssetType::SceneObject>(path, std::move(callback), sync);
    }
    void LoadSprite(std::string_view path, LoadedSpriteFunc callback, bool sync) {
        Me().template Load<UAssetType::Sprite>(path, std::move(callback), sync);
    }
    void LoadAudioClip(std::string_view path, LoadedAudioClipFunc callback, bool sync) {
        Me().template Load<UAssetType::AudioClip>(path, std::move(callback), sync);
    }
    void LoadTextAsset(std::string_view path, LoadedTextAssetFunc callback, bool sync) {
        Me().template Load<UAssetType::TextAsset>(path, std::move(callback), sync);
    }
    void LoadShader(std::string_view path, LoadedShaderFunc callback, bool sync) {
        Me().template Load<UAssetType::Shader>(path, std::move(callback), sync);
    }
    void LoadFont(std::string_view path, LoadedFontFunc callback, bool sync) {
        Me().template Load<UAssetType::Font>(path, std::move(callback), sync);
    }

    AssetRef SyncLoadObject(std::string_view path) {
        return Me().template SyncLoad<UAssetType::Object>(path);
    }
    std::shared_ptr<const Engine::ObjectTemplate> SyncLoadTemplate(std::string_view path) {
        return Me().template SyncLoad<UAssetType::Template>(path);
    }
    Engine::SceneObject* SyncLoadSceneObject(std::string_view path) {
        return Me().template SyncLoad<UAssetType::SceneObject>(path);
    }
    Engine::SpritePtr SyncLoadSprite(std::string_view path) {
        return Me().template SyncLoad<UAssetType::Sprite>(path);
    }
    Engine::AudioClipPtr SyncLoadAudioClip(std::string_view path) {
        return Me().template SyncLoad<UAssetType::AudioClip>(path);
    }
    std::shared_ptr<const Engine::TextAsset> SyncLoadTextAsset(std::string_view path) {
        return Me().template SyncLoad<UAssetType::TextAsset>(path);
    }
    Engine::ShaderPtr SyncLoadShader(std::string_view path) {
        return Me().template SyncLoad<UAssetType::Shader>(path);
    }
    Engine::FontPtr SyncLoadFont(std::string_view path) {
        return Me().template SyncLoad<UAssetType::Font>(path);
    }

  private:
    // The static cast is unchecked at run time, so the object must really be a Self. Member bodies
    // are instantiated only on use, by which time Self is complete, although it is still
    // incomplete when it names this base.
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace QuorelCore
