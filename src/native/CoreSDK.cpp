/*
 * Keeps the one current attribution SDK and forwards calls to it, answering with an empty string
 * or null while none is set.
 */
#include "native/CoreSDK.h"

#include <utility>

#include "core/app/AppObjConst.h"
#include "native/AndroidCoreSDK.h"
#include "util/log/LogUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

void CoreSDK::Init(std::shared_ptr<BaseCoreSDK> sdk) {
    Dispose();
    LogUtil::Log(std::string("[CoreSDK]Init"));
    Engine::SceneObject* go = Engine::SceneObject::Create("[CoreSDK]");
    CoreSDKRoot = go;
    SceneObjectExtend::SetParent(go, AppObjConst::QuorelFrameGo.Get());
    // Stored before its own Init runs, so Current() already returns the new SDK during start-up.
    current = sdk ? std::move(sdk) : std::make_shared<AndroidCoreSDK>();
    current->Init(go);
}

void CoreSDK::Dispose() {
    // Drops only this reference; an SDK the caller also holds lives on.
    current.reset();
}

std::string CoreSDK::GetChannelDefine() {
    return current ? current->GetChannelDefine() : std::string();
}

CoreSDKCallBackApi* CoreSDK::GetCBApi() {
    return current ? current->GetCBApi() : nullptr;
}

}  // namespace QuorelCore
