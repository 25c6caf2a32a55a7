#include "native/BaseCoreSDK.h"

#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

void BaseCoreSDK::Init(Engine::SceneObject* go) {
    SetChannelDefine();
    InitChannel();
    InitCallBack(go);
}

void BaseCoreSDK::InitCallBack(Engine::SceneObject* go) {
    apiGo = go;
    if (go == nullptr) {
        return;
    }
    CoreSDKCallBackApi* receiver = go->AddComponent<CoreSDKCallBackApi>();
    receiver->channelDefine = channelDefine;
    cbApi = receiver;
}

void BaseCoreSDK::onLoginSuccess(std::string_view /*uid*/, std::string_view /*url*/) {
    LogUtil::Log(std::string("[BaseCoreSDK]onLoginSuccess"));
}

void BaseCoreSDK::logAd(std::string_view sdk, std::string_view type, std::string_view /*id*/,
                        std::string_view name, std::string_view eventname, double revenue) {
    LogUtil::LogFormat("[BaseCoreSDK]logAd sdk:{0} type:{1} name:{2} eventname:{3} revenue:{4}",
                       sdk, type, name, eventname, revenue);
}

void BaseCoreSDK::logUserEvent(std::string_view e, int32_t times) {
    LogUtil::LogFormat("[BaseCoreSDK]logUserEvent e:{0} times:{1}", e, times);
}

void BaseCoreSDK::logUserStatus(std::string_view name, std::string_view value) {
    LogUtil::LogFormat("[BaseCoreSDK]logUserStatus name:{0} value:{1}", name, value);
}

}  // namespace QuorelCore
