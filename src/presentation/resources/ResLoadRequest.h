#pragma once

#include <string>
#include <variant>

#include "presentation/resources/LoadedFuncs.h"
#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

// One load: created per call and dropped once its callback ran. Only the callback of the
// request's kind is set; the variant keeps that true.
struct ResLoadRequest {
    using Callback =
        std::variant<LoadedObjectFunc, LoadedTemplateFunc, LoadedSceneObjectFunc, LoadedSpriteFunc,
                     LoadedAudioClipFunc, LoadedTextAssetFunc, LoadedShaderFunc, LoadedFontFunc>;

    std::string assetPath;
    // True: completes within the call; false: in a later frame.
    bool isSyncMode = false;
    UAssetType assetType = UAssetType::Generic;
    Callback callback;

    // Hands the loaded asset (or null) to the callback as its kind delivers it: a scene-object
    // callback gets a new copy of the template, every other the asset itself. An unset callback
    // is skipped.
    void OnLoaded(const AssetRef& asset) const;
};

}  // namespace QuorelCore
