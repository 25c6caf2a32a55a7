/*
 * Fills the two static tables that decide how each top folder is packed. The keys end in "/", the
 * form in which ABPakUtil cuts a top folder from a path. Until Init has run, both are empty and no
 * folder has a rule.
 */
#include "presentation/resources/ABPakConst.h"

#include <initializer_list>

namespace QuorelCore {

void ABPakConst::Init() {
    PakTypeDic.clear();
    OneSharedPakDic.clear();
    auto pack = [](std::initializer_list<const char*> folders, ABBuildPakType type) {
        for (const char* folder : folders) {
            PakTypeDic[folder] = type;
        }
    };
    pack({Anim, Atlas, Data, Module, Prefab}, ABBuildPakType::Multi_Group);
    pack({Audio, Sprite, Texture, Video}, ABBuildPakType::Alone_ObjPath);
    pack({Effect, Frames, Skeleton}, ABBuildPakType::Alone_SecFolderPath);
    pack({DynamicFont}, ABBuildPakType::Single_Group);
    pack({Shader, Material, StaticFont, EffectLib}, ABBuildPakType::OneShared);
    // Every OneShared folder needs an entry here too, or its assets get no bundle name. These
    // three share one bundle, while EffectLib has its own.
    for (const char* folder : {Shader, Material, StaticFont}) {
        OneSharedPakDic[folder] = StaticSharedPak;
    }
    OneSharedPakDic[EffectLib] = EffectLibSharedPak;
}

}  // namespace QuorelCore
