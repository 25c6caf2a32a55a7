#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/BuildType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "native/ProductDetailsData.h"

namespace QuorelCore {

class ChannelCallBackApi;

// The native bridge in its desktop form: every operation answered from settings, fixed test
// values or the engine, without a host; the operations that a host answers later through a
// callback answer at once through the receiver. The Android form replaces most of them.
// Main thread only.
class BaseChannel {
  public:
    BaseChannel() = default;
    BaseChannel(const BaseChannel&) = delete;
    BaseChannel& operator=(const BaseChannel&) = delete;
    virtual ~BaseChannel() = default;

    // Keeps the root object, adds the callback receiver to it and hands it the variant name.
    void InitCallBack(Engine::SceneObject* go);
    const std::string& GetChannelDefine() const { return channelDefine; }
    ChannelCallBackApi* GetCBApi() const { return cbApi.Get(); }
    // The language of lang without its region ("en-US" and "en_US" give "en"); computed once.
    const std::string& langCode();

    // 1-3: set-up.
    virtual void Init(Engine::SceneObject* go);
    virtual void SetChannelDefine();
    virtual void InitChannel() {}
    // 4-24: device facts.
    virtual std::string lang();
    virtual std::string dev_fac() { return "dell"; }
    virtual int32_t sdk_int() { return 26; }
    virtual std::string dev_model() { return "alien"; }
    virtual bool isRoot() { return false; }
    virtual bool isProxy() { return true; }
    virtual bool isVPN() { return true; }
    virtual std::string pg();
    virtual int32_t ver_code();
    virtual std::string ver();
    virtual std::string os_ver() { return {}; }
    virtual std::string channel() { return {}; }
    virtual std::string imsi() { return {}; }
    // The device id kept under "Channel_newAidTest"; the current time stamp the first time.
    virtual std::string aid();
    virtual std::string umid() { return aid(); }
    virtual std::string idfa() { return {}; }
    virtual std::string hash() { return {}; }
    virtual bool debug();
    virtual QuorelPlugin::BuildType buildType();
    virtual std::string network() { return "wifi"; }
    virtual bool isNetworkAvailable() { return IsEngineNetReachable(); }
    // 25-33: country, sign-in.
    virtual std::string getCountry();
    virtual std::string getFirebaseToken();
    virtual bool firebaseIsLogin();
    virtual std::string getAdWords();
    virtual void clearAdWords();
    virtual void firebaseSignOut();
    virtual void accountKitTokenCheck(std::string_view mobile);
    virtual void facebookLogin();
    virtual void googleLogin();
    // 34-44: session, pages, sharing.
    virtual void sendUID(std::string_view uid);
    virtual void directorInitSuccess();
    virtual std::string getAppName();
    virtual void hideSplashPage();
    virtual void feedback(std::string_view mailbox);
    virtual void copy(std::string_view copy, std::string_view hint);
    virtual void share(std::string_view jsonShareContent);
    virtual void toast(std::string_view s);
    virtual void rate();
    virtual void openAppInGooglePlay();
    virtual void updateApp(std::string_view json);
    // 45-60: adverts.
    virtual void setAdConfig(std::string_view adsConfig);
    virtual void setAdLimitConfig(std::string_view adLimitJson);
    virtual void setIntstitlAdInterval(int32_t timeInterval);
    virtual void preLoadInterstitialAd(std::string_view placementKey);
    virtual bool isPreLoadIntersititialAd(std::string_view placementKey);
    virtual void showInterstitialAd(std::string_view placementKey);
    virtual void preLoadVideoAd(std::string_view placementKey);
    virtual bool isPreLoadVideoAdSuccess(std::string_view placementKey);
    virtual void showVideoAd(std::string_view placementKey, int32_t viewId);
    virtual void showBannerAdView();
    virtual void hideBannerAdView();
    virtual void showCenterBannerAdView();
    virtual void hideCenterBannerAdView();
    virtual void openFyber();
    virtual void openIronsource();
    virtual void openTayjor();
    // 61-63: store and web pages.
    virtual void openAppInGooglePlayByPg(std::string_view pg);
    virtual void openWebPage(std::string_view url);
    virtual void openApp(std::string_view pg);
    // 64-75: analytics.
    virtual void onEvent(std::string_view key);
    virtual void onEventParam(std::string_view key, std::string_view value);
    virtual void onEventValue(std::string_view key, int32_t value, bool isLog);
    virtual void onProfileSignIn(std::string_view id);
    virtual void setPlayerLevel(int32_t level);
    virtual void startLevel(std::string_view level);
    virtual void finishLevel(std::string_view level);
    virtual void failLevel(std::string_view level);
    virtual void onFBEvent(std::string_view key);
    virtual void onFBEvent(std::string_view key, double value);
    virtual void onFBEvent(std::string_view key, std::string_view value);
    virtual void onFBEvent(std::string_view key, double valueToSum,
                           std::string_view parametersJson);
    // 76-80: vibration, the string cipher, attribution events.
    virtual void vibrate(int64_t milliseconds, int32_t amplitude);
    virtual void virateCancel();
    virtual std::string encryptedString(std::string_view name, std::string_view raw,
                                        std::string_view associatedData);
    virtual std::string decryptedString(std::string_view name, std::string_view encryptedValue,
                                        std::string_view associatedData);
    virtual void onAppsFlyerEvent(std::string_view key, std::string_view value);
    // 81-89: purchases.
    virtual void clickInAppBuyBtn(std::string_view skuId);
    virtual void clickSubscribeBtn(std::string_view skuId);
    virtual void queryPurchaseHistory();
    virtual void queryBillingProductDetails(const Data::ProductDetailsData& productDetailsData);
    virtual void queryBillingPurchaseHistory();
    virtual bool isBillingInitSuccess();
    virtual std::string getBillingProductPrice(std::string_view productID);
    virtual std::string getBillingProductOriginalPrice(std::string_view productID);
    virtual void launchBillingFlow(std::string_view productID);
    // 90: error reports.
    virtual void reportError(std::string_view errorMsg);

    // The engine reports the internet as reachable.
    static bool IsEngineNetReachable();

    // The desktop form's fixed answers.
    static constexpr std::string_view TestMobile = "10000000000";
    static constexpr std::string_view TestFirebaseToken = "desktop-firebase-token";
    static constexpr std::string_view PlaceholderStoreUrl = "https://store.example.invalid/brixel";

    std::string channelDefine = "Base";
    Engine::Ref<Engine::SceneObject> apiGo;
    Engine::Ref<ChannelCallBackApi> cbApi;

  protected:
    // The sign-in record the desktop form answers with.
    static std::string TestUserInfoJson(std::string_view type);

  private:
    std::string _langCode;
};

}  // namespace QuorelCore
