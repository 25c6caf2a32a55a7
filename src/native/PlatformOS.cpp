#include "native/PlatformOS.h"

#include <utility>

#include "core/app/AppObjConst.h"
#include "engine/scene/Object.h"
#include "util/log/LogUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

void PlatformOS::Init(std::unique_ptr<BasePlatformOS> platform) {
    Dispose();
    LogUtil::Log("[PlatformOS]Init");
    Engine::SceneObject* go = Engine::SceneObject::Create(AppObjConst::PlatformOS);
    AppObjConst::PlatformOSGo = go;
    SceneObjectExtend::SetParent(go, AppObjConst::QuorelFrameGo.Get());
    current = platform ? std::move(platform) : std::make_unique<AndroidPlatformOS>();
}

void PlatformOS::Dispose() {
    current.reset();
    if (Engine::SceneObject* go = AppObjConst::PlatformOSGo.Get()) {
        Engine::Object::Destroy(go);
    }
    AppObjConst::PlatformOSGo = nullptr;
}

}  // namespace QuorelCore
