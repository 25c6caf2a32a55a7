#pragma once

#include <cstdint>

namespace QuorelCore {

// The kind of every load, and of every entry of a preload or permanent list.
enum class UAssetType : int32_t {
    Generic = 0,
    Object = 1,
    Template = 2,
    SceneObject = 3,
    Sprite = 4,
    Texture = 5,
    AudioClip = 6,
    TextAsset = 7,
    Material = 8,
    Shader = 9,
    Font = 10,
    VideoClip = 11,
    AnimationController = 12,
    DataAsset = 13,
};

}  // namespace QuorelCore
