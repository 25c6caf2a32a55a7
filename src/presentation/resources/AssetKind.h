#pragma once

#include <memory>

#include "presentation/resources/LoadedFuncs.h"
#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

// What each loadable kind stores in a cache (Asset), hands out (Result) and calls back with
// (Func), and how a cached reference becomes a result. Kinds without an engine asset behind them
// (Generic, Texture, Material, VideoClip, AnimationController, DataAsset) have no traits: no
// typed load exists for them.
template <UAssetType K>
struct AssetKind;

// A kind delivered as the shared asset itself.
template <class T, class F>
struct SharedAssetKind {
    using Asset = T;
    using Result = std::shared_ptr<const T>;
    using Func = F;
    static Result FromRef(const AssetRef& asset) { return asset.As<T>(); }
    static AssetRef ToRef(const Result& result) { return AssetRef(result); }
};

// Any engine object: the file's content as a text asset, handed out as the reference.
template <>
struct AssetKind<UAssetType::Object> {
    using Asset = Engine::TextAsset;
    using Result = AssetRef;
    using Func = LoadedObjectFunc;
    static Result FromRef(const AssetRef& asset) { return asset; }
    static AssetRef ToRef(const Result& result) { return result; }
};

template <>
struct AssetKind<UAssetType::Template>
    : SharedAssetKind<Engine::ObjectTemplate, LoadedTemplateFunc> {};

// Stores the template; every result is a new copy of it (null without a template).
template <>
struct AssetKind<UAssetType::SceneObject> {
    using Asset = Engine::ObjectTemplate;
    using Result = Engine::SceneObject*;
    using Func = LoadedSceneObjectFunc;
    static Result FromRef(const AssetRef& asset);
};

template <>
struct AssetKind<UAssetType::Sprite> : SharedAssetKind<Engine::Sprite, LoadedSpriteFunc> {};
template <>
struct AssetKind<UAssetType::AudioClip> : SharedAssetKind<Engine::AudioClip, LoadedAudioClipFunc> {
};
template <>
struct AssetKind<UAssetType::TextAsset> : SharedAssetKind<Engine::TextAsset, LoadedTextAssetFunc> {
};
template <>
struct AssetKind<UAssetType::Shader> : SharedAssetKind<Engine::Shader, LoadedShaderFunc> {};
template <>
struct AssetKind<UAssetType::Font> : SharedAssetKind<Engine::Font, LoadedFontFunc> {};

// Whether the kind has a typed load (a value outside the enumeration has none).
bool IsLoadableKind(UAssetType kind);

}  // namespace QuorelCore
