#pragma once

#include <string>

#include "host/HostValue.h"
#include "native/BaseCoreSDK.h"

namespace QuorelCore {

// The attribution SDK through the host's attribution class: four static calls, none answering.
// A call that raises is logged; the report's own line follows all the same.
class AndroidCoreSDK : public BaseCoreSDK {
  public:
    void SetChannelDefine() override { channelDefine = "Android"; }
    void InitChannel() override;
    void onLoginSuccess(std::string_view uid, std::string_view url) override;
    void logAd(std::string_view sdk, std::string_view type, std::string_view id,
               std::string_view name, std::string_view eventname, double revenue) override;
    void logUserEvent(std::string_view e, int32_t times) override;
    void logUserStatus(std::string_view name, std::string_view value) override;

    void CallStaticVoidApi(std::string_view name, const Host::Values& args);

    std::string className;
    // Whether the class was found on the host.
    bool androidClass = false;
};

}  // namespace QuorelCore
