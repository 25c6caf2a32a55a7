#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// The native bridge in its desktop form: every operation answered from settings, fixed test
// values or the engine, without a host. Only the operations the start-up reads are here so far;
// the rest of the bridge and its callback receiver come with the native subsystem.
// Main thread only.
class BaseChannel {
  public:
    BaseChannel() = default;
    BaseChannel(const BaseChannel&) = delete;
    BaseChannel& operator=(const BaseChannel&) = delete;
    virtual ~BaseChannel() = default;

    // Keeps the bridge's root object ("[Channel]").
    virtual void Init(Engine::SceneObject* go);
    const std::string& GetChannelDefine() const { return channelDefine; }

    // The device language: AppConst.DefaultLanguage.
    virtual std::string lang();
    // The app version: AppConst.PackageVersion.
    virtual std::string ver();
    // The app's version code: AppConst.ChannelTest_VerCode.
    virtual int32_t ver_code();
    // The device id kept under "Channel_newAidTest"; made from the current time stamp the
    // first time.
    virtual std::string aid();
    // A debug build: AppConst.ChannelTest_Debug.
    virtual bool debug();
    // Whether the network is reachable: the engine's reachability.
    virtual bool isNetworkAvailable() { return IsEngineNetReachable(); }
    // The engine reports the internet as reachable.
    static bool IsEngineNetReachable();
    // There is no native splash page on the desktop.
    virtual void hideSplashPage() {}
    // There is no store to ask on the desktop.
    virtual void queryPurchaseHistory() {}
    // Analytics events: without a host there is no analytics service to receive them.
    virtual void onEvent(std::string_view /*key*/) {}
    virtual void onEventValue(std::string_view /*key*/, int32_t /*value*/, bool /*isLog*/) {}

    std::string channelDefine = "Base";
    Engine::Ref<Engine::SceneObject> apiGo;

  protected:
    virtual void SetChannelDefine() { channelDefine = "Base"; }
};

}  // namespace QuorelCore
