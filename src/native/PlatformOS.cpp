/*
 * Builds the scene object and receiver for the platform layer, then holds the chosen layer as the
 * current one.
 */
#include "native/PlatformOS.h"

#include <utility>

#include "core/app/AppObjConst.h"
#include "util/log/LogUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

void PlatformOS::Init(std::shared_ptr<BasePlatformOS> platform) {
    Dispose();
    LogUtil::Log("[PlatformOS]Init");
    Engine::SceneObject* go = Engine::SceneObject::Create(AppObjConst::PlatformOS);
    AppObjConst::PlatformOSGo = go;
    SceneObjectExtend::SetParent(go, AppObjConst::QuorelFrameGo.Get());
    PlatformOSRoot = go;
    CBApi = go->AddComponent<PlatformOSCallBackApi>();
    // A null argument selects the Android layer, so current is set before its type is read below.
    current = platform ? std::move(platform) : std::make_shared<AndroidPlatformOS>();
    CurrType = current->GetPlatformOSType();
}

void PlatformOS::Dispose() {
    // CurrType, PlatformOSRoot and CBApi keep their values.
    current.reset();
}

}  // namespace QuorelCore
