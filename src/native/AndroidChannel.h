#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/HostObject.h"
#include "host/HostValue.h"
#include "native/BaseChannel.h"

namespace QuorelCore {

// The Android form of the bridge: each operation calls "vanto_" + its native name on the bridge
// object of the host (the current activity). A call that raises is logged and answered with the
// default (false, 0 or no text). Main thread only.
class AndroidChannel : public BaseChannel {
  public:
    AndroidChannel() = default;

    void SetChannelDefine() override;
    void InitChannel() override;

    std::string lang() override;
    std::string dev_fac() override;
    int32_t sdk_int() override;
    std::string dev_model() override;
    bool isRoot() override;
    bool isProxy() override;
    bool isVPN() override;
    std::string pg() override;
    int32_t ver_code() override;
    std::string ver() override;
    std::string os_ver() override;
    std::string channel() override;
    std::string imsi() override;
    std::string aid() override;
    std::string umid() override;
    std::string idfa() override;
    std::string hash() override;
    bool debug() override;
    QuorelPlugin::BuildType buildType() override;
    std::string network() override;
    bool isNetworkAvailable() override;
    std::string getCountry() override;
    std::string getFirebaseToken() override;
    bool firebaseIsLogin() override;
    std::string getAdWords() override;
    void clearAdWords() override;
    void firebaseSignOut() override;
    void accountKitTokenCheck(std::string_view mobile) override;
    void facebookLogin() override;
    void googleLogin() override;
    void sendUID(std::string_view uid) override;
    void directorInitSuccess() override;
    std::string getAppName() override;
    void hideSplashPage() override;
    void feedback(std::string_view mailbox) override;
    void copy(std::string_view copy, std::string_view hint) override;
    void share(std::string_view jsonShareContent) override;
    void toast(std::string_view s) override;
    void openAppInGooglePlay() override;
    void updateApp(std::string_view json) override;
    void setAdConfig(std::string_view adsConfig) override;
    void setAdLimitConfig(std::string_view adLimitJson) override;
    void setIntstitlAdInterval(int32_t timeInterval) override;
    void preLoadInterstitialAd(std::string_view placementKey) override;
    bool isPreLoadIntersititialAd(std::string_view placementKey) override;
    void showInterstitialAd(std::string_view placementKey) override;
    void preLoadVideoAd(std::string_view placementKey) override;
    bool isPreLoadVideoAdSuccess(std::string_view placementKey) override;
    void showVideoAd(std::string_view placementKey, int32_t viewId) override;
    void showBannerAdView() override;
    void hideBannerAdView() override;
    void showCenterBannerAdView() override;
    void hideCenterBannerAdView() override;
    void openFyber() override;
    void openIronsource() override;
    void openTayjor() override;
    void openAppInGooglePlayByPg(std::string_view pg) override;
    void openWebPage(std::string_view url) override;
    void openApp(std::string_view pg) override;
    void onEvent(std::string_view key) override;
    void onEventParam(std::string_view key, std::string_view value) override;
    void onEventValue(std::string_view key, int32_t value, bool isLog) override;
    void onProfileSignIn(std::string_view id) override;
    void setPlayerLevel(int32_t level) override;
    void startLevel(std::string_view level) override;
    void finishLevel(std::string_view level) override;
    void failLevel(std::string_view level) override;
    void onFBEvent(std::string_view key) override;
    void onFBEvent(std::string_view key, double value) override;
    void onFBEvent(std::string_view key, std::string_view value) override;
    void onFBEvent(std::string_view key, double valueToSum,
                   std::string_view parametersJson) override;
    void vibrate(int64_t milliseconds, int32_t amplitude) override;
    void virateCancel() override;
    std::string encryptedString(std::string_view name, std::string_view raw,
                                std::string_view associatedData) override;
    std::string decryptedString(std::string_view name, std::string_view encryptedValue,
                                std::string_view associatedData) override;
    void onAppsFlyerEvent(std::string_view key, std::string_view value) override;
    void clickInAppBuyBtn(std::string_view skuId) override;
    void clickSubscribeBtn(std::string_view skuId) override;
    void queryPurchaseHistory() override;
    void queryBillingProductDetails(const Data::ProductDetailsData& productDetailsData) override;
    void queryBillingPurchaseHistory() override;
    void reportError(std::string_view errorMsg) override;

    // Calls the host method of that native name; a raised error is logged and swallowed.
    void CallVoidApi(std::string_view nativeName, const Host::Values& args = {});
    // The same with a result: false, 0 or no text when the call raises.
    template <class T>
    T CallReturnApi(std::string_view nativeName, const Host::Values& args = {});

    std::string apiPrefix;
    std::string className;
    bool androidClass = false;
    std::shared_ptr<Host::HostObject> androidObject;
    std::map<std::string, std::string, std::less<>> funcNameDict;

  private:
    // The full host name of a native name, built once and cached.
    const std::string& HostMethodName(std::string_view nativeName);
    Host::Value Invoke(std::string_view nativeName, const Host::Values& args);
};

}  // namespace QuorelCore
