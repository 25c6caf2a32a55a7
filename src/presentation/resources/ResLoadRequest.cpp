/*
 * Passes a loaded asset to the callback stored in a request, converted to the type that callback
 * takes. OnLoaded visits the variant, Delivery picks the overload for the callback type it holds,
 * and Deliver converts through AssetKind. The held callback type decides the conversion; assetType
 * is not read here. A new alternative in Callback needs its own overload in Delivery.
 */
#include "presentation/resources/ResLoadRequest.h"

#include "presentation/resources/AssetKind.h"

namespace QuorelCore {

namespace {

template <UAssetType K>
void Deliver(const typename AssetKind<K>::Func& callback, const AssetRef& asset) {
    if (callback) {
        callback(AssetKind<K>::FromRef(asset));
    }
}

struct Delivery {
    // A reference is enough, as the Delivery lives no longer than the std::visit call in OnLoaded.
    const AssetRef& asset;
    void operator()(const LoadedObjectFunc& f) const { Deliver<UAssetType::Object>(f, asset); }
    void operator()(const LoadedTemplateFunc& f) const { Deliver<UAssetType::Template>(f, asset); }
    void operator()(const LoadedSceneObjectFunc& f) const {
        Deliver<UAssetType::SceneObject>(f, asset);
    }
    void operator()(const LoadedSpriteFunc& f) const { Deliver<UAssetType::Sprite>(f, asset); }
    void operator()(const LoadedAudioClipFunc& f) const {
        Deliver<UAssetType::AudioClip>(f, asset);
    }
    void operator()(const LoadedTextAssetFunc& f) const {
        Deliver<UAssetType::TextAsset>(f, asset);
    }
    void operator()(const LoadedShaderFunc& f) const { Deliver<UAssetType::Shader>(f, asset); }
    void operator()(const LoadedFontFunc& f) const { Deliver<UAssetType::Font>(f, asset); }
};

}  // namespace

void ResLoadRequest::OnLoaded(const AssetRef& asset) const {
    std::visit(Delivery{asset}, callback);
}

}  // namespace QuorelCore
