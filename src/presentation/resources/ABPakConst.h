#pragma once

#include <map>
#include <string>

#include "presentation/resources/ABBuildPakType.h"

namespace QuorelCore {

// The pack rules of the asset-bundle road, by top folder. The road is off in this system: the
// tables are built at start-up and only the idle bundle-naming helpers read them.
class ABPakConst {
  public:
    static constexpr const char* Anim = "Anim/";
    static constexpr const char* Atlas = "Atlas/";
    static constexpr const char* Data = "Data/";
    static constexpr const char* Module = "Module/";
    static constexpr const char* Prefab = "Prefab/";
    static constexpr const char* Audio = "Audio/";
    static constexpr const char* Sprite = "Sprite/";
    static constexpr const char* Texture = "Texture/";
    static constexpr const char* Video = "Video/";
    static constexpr const char* Effect = "Effect/";
    static constexpr const char* Frames = "Frames/";
    static constexpr const char* Skeleton = "Skeleton/";
    static constexpr const char* DynamicFont = "DynamicFont/";
    static constexpr const char* Shader = "Shader/";
    static constexpr const char* Material = "Material/";
    static constexpr const char* StaticFont = "StaticFont/";
    static constexpr const char* EffectLib = "EffectLib/";

    static constexpr const char* StaticSharedPak = "shared/staticshared";
    static constexpr const char* EffectLibSharedPak = "shared/effectlibshared";

    // Top folder -> pack type; top folder -> shared bundle name (OneShared folders only).
    static inline std::map<std::string, ABBuildPakType> PakTypeDic;
    static inline std::map<std::string, std::string> OneSharedPakDic;

    // Builds both tables afresh.
    static void Init();
};

}  // namespace QuorelCore
