// An interim table of the managers and data the start-up needs; the full registration tables
// replace it.
#include "core/startup/ManagerRegister.h"

#include "core/mgr/GlobalMgr.h"
#include "presentation/AudioMgr.h"
#include "presentation/ResMgr.h"

namespace ProjectApp {

using namespace QuorelCore;

void ManagerRegister::Register() {
    GlobalMgr::Instance()->AddMgr(AudioMgr::Instance());
}

void ManagerRegister::RegisterData() {
    RegisterPermanentAssets();
}

void ManagerRegister::RegisterPermanentAssets() {
    ResMgr* res = ResMgr::Instance();
    for (const char* name : {"UiKit-BitmapFont", "UiKit-Image", "UiKit-Text", "UiKit-BlurFilter",
                             "Skeleton-GrabBlend", "Skeleton-UIGrabBlend"}) {
        res->permanentAssetDict[std::string("Shader/") + name] = UAssetType::Shader;
    }
}

void ManagerRegister::RegisterStaticAssetBundle() {}
void ManagerRegister::RegisterFont() {}
void ManagerRegister::RegisterCustomCommonPackage() {}
void ManagerRegister::RegisterProtoLogIgnore() {}

}  // namespace ProjectApp
