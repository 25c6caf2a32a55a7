/*
 * Adds the game's camera, audio and screen managers to GlobalMgr and fills in settings for the
 * resource, bundle, screen and network managers. RegisterData runs five small steps that pass
 * nothing to one another; each reaches its manager through Instance().
 */
#include "core/startup/ManagerRegister.h"

#include <map>
#include <string>
#include <utility>

#include "core/mgr/GlobalMgr.h"
#include "net/WSNetMgr.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/resources/AssetBundleMgr.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/UAssetType.h"
#include "presentation/screens/UIMgr.h"

namespace ProjectApp {

using namespace QuorelCore;

void ManagerRegister::Register() {
    GlobalMgr* global = GlobalMgr::Instance();
    global->AddMgr(CameraMgr::Instance());
    global->AddMgr(AudioMgr::Instance());
    global->AddMgr(UIMgr::Instance());
}

void ManagerRegister::RegisterData() {
    RegisterPermanentAssets();
    RegisterStaticAssetBundle();
    RegisterFont();
    RegisterCustomCommonPackage();
    RegisterProtoLogIgnore();
}

void ManagerRegister::RegisterPermanentAssets() {
    // Built aside and moved in whole: the assignment at the end replaces whatever
    // permanentAssetDict held, so an entry put there earlier would be lost. A path repeated in
    // this list sets its one entry again.
    std::map<std::string, UAssetType> assets;
    // The screen toolkit's shaders.
    assets["Shader/UiKit-BitmapFont"] = UAssetType::Shader;
    assets["Shader/UiKit-Image"] = UAssetType::Shader;
    assets["Shader/UiKit-Text"] = UAssetType::Shader;
    assets["Shader/UiKit-BlurFilter"] = UAssetType::Shader;
    // The skeletal-animation runtime's grab blend-mode shaders: world objects, then the UI.
    assets["Shader/Skeleton-GrabBlend"] = UAssetType::Shader;
    assets["Shader/Skeleton-UIGrabBlend"] = UAssetType::Shader;
    ResMgr::Instance()->permanentAssetDict = std::move(assets);
}

void ManagerRegister::RegisterStaticAssetBundle() {
    AssetBundleMgr* bundles = AssetBundleMgr::Instance();
    bundles->AddStaticAssetBundle("atlas/common.bytes");
    bundles->AddStaticAssetBundle("shared/staticshared.bytes");
    bundles->AddStaticAssetBundle("shared/skeletonshared.bytes");
}

void ManagerRegister::RegisterFont() {
    UIMgr::Instance()->RegisterFont("ARIALBD", {"framd", "Impact"});
}

void ManagerRegister::RegisterCustomCommonPackage() {
    UIMgr::Instance();
}

void ManagerRegister::RegisterProtoLogIgnore() {
    // The message is named by text, so the compiler will not notice if the message is renamed and
    // this string is not.
    WSNetMgr::Instance()->RegisterS2CProtoLogIgnore("S2C_heartbeat");
}

}  // namespace ProjectApp
