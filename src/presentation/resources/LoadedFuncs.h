#pragma once

#include <functional>
#include <memory>

#include "engine/render/AudioClip.h"
#include "engine/render/Font.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/storage/TextAsset.h"
#include "presentation/resources/AssetRef.h"

namespace Engine {
class SceneObject;
}

namespace QuorelCore {

// The callbacks of the loads, one per kind of delivered asset. Each receives the asset, or null
// when there is none (missing, unreadable, or of another kind).
using LoadedObjectFunc = std::function<void(const AssetRef&)>;
// The object template itself, as stored.
using LoadedTemplateFunc = std::function<void(std::shared_ptr<const Engine::ObjectTemplate>)>;
// A new scene object copied from the template; the receiver owns what it does with it.
using LoadedSceneObjectFunc = std::function<void(Engine::SceneObject*)>;
using LoadedSpriteFunc = std::function<void(Engine::SpritePtr)>;
using LoadedAudioClipFunc = std::function<void(Engine::AudioClipPtr)>;
using LoadedTextAssetFunc = std::function<void(std::shared_ptr<const Engine::TextAsset>)>;
using LoadedShaderFunc = std::function<void(Engine::ShaderPtr)>;
using LoadedFontFunc = std::function<void(Engine::FontPtr)>;

}  // namespace QuorelCore
