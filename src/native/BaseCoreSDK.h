#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "native/CoreSDKCallBackApi.h"

namespace QuorelCore {

// The attribution SDK in its desktop form: each report is only logged. Main thread only.
class BaseCoreSDK {
  public:
    BaseCoreSDK() = default;
    BaseCoreSDK(const BaseCoreSDK&) = delete;
    BaseCoreSDK& operator=(const BaseCoreSDK&) = delete;
    virtual ~BaseCoreSDK() = default;

    // Variant name, variant set-up, then the receiver on the root object.
    void Init(Engine::SceneObject* go);
    void InitCallBack(Engine::SceneObject* go);
    const std::string& GetChannelDefine() const { return channelDefine; }
    CoreSDKCallBackApi* GetCBApi() const { return cbApi.Get(); }

    virtual void SetChannelDefine() { channelDefine = "Base"; }
    virtual void InitChannel() {}
    virtual void onLoginSuccess(std::string_view uid, std::string_view url);
    virtual void logAd(std::string_view sdk, std::string_view type, std::string_view id,
                       std::string_view name, std::string_view eventname, double revenue);
    virtual void logUserEvent(std::string_view e, int32_t times);
    virtual void logUserStatus(std::string_view name, std::string_view value);

    std::string channelDefine = "Base";
    Engine::Ref<Engine::SceneObject> apiGo;
    Engine::Ref<CoreSDKCallBackApi> cbApi;
};

}  // namespace QuorelCore
