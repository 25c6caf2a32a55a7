/*
 * Fills the channel, core SDK and platform interfaces for iOS with placeholders that satisfy the
 * compiler but do no host work. The two SetChannelDefine methods record the name "iOS" and
 * GetPlatformOSType returns its enum value; the remaining overrides throw iOSNotImplemented before
 * looking at their arguments. A caller therefore gets an exception instead of a made-up default
 * such as an empty string or false. The classes add no data of their own, and no call here depends
 * on an earlier one.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "native/BaseChannel.h"
#include "native/BaseCoreSDK.h"
#include "native/BasePlatformOS.h"

namespace QuorelCore {

// The iOS forms, in outline only: nothing creates them, and each host entry raises.
struct iOSNotImplemented : std::logic_error {
    // The fixed text does not say which entry was called, so a handler that logs what() has to add
    // that itself. Deriving from std::logic_error means a catch of std::exception also receives
    // it.
    iOSNotImplemented() : std::logic_error("not implemented") {}
};

// Every pure virtual of BaseChannel needs an override here before the class can be instantiated.
// The override keyword turns a changed base signature into a compile error, where a silent
// mismatch would leave a separate, unrelated method behind.
class iOSChannel : public BaseChannel {
  public:
    // Only assigns the inherited name and cannot raise iOSNotImplemented, so the channel can be
    // labelled even though InitChannel below throws.
    void SetChannelDefine() override { channelDefine = "iOS"; }
    // Throws even though it returns nothing: a start-up sequence that calls it stops here unless
    // the caller catches, and whatever follows the call is skipped.
    void InitChannel() override { throw iOSNotImplemented(); }
    std::string lang() override { throw iOSNotImplemented(); }
    std::string dev_fac() override { throw iOSNotImplemented(); }
    int32_t sdk_int() override { throw iOSNotImplemented(); }
    std::string dev_model() override { throw iOSNotImplemented(); }
    // The yes-or-no queries throw as well. Returning false would read as a real finding about the
    // device, which this class has not made.
    bool isRoot() override { throw iOSNotImplemented(); }
    bool isProxy() override { throw iOSNotImplemented(); }
    bool isVPN() override { throw iOSNotImplemented(); }
    std::string pg() override { throw iOSNotImplemented(); }
    int32_t ver_code() override { throw iOSNotImplemented(); }
    std::string ver() override { throw iOSNotImplemented(); }
    std::string os_ver() override { throw iOSNotImplemented(); }
    std::string channel() override { throw iOSNotImplemented(); }
    std::string imsi() override { throw iOSNotImplemented(); }
    std::string aid() override { throw iOSNotImplemented(); }
    std::string umid() override { throw iOSNotImplemented(); }
    std::string idfa() override { throw iOSNotImplemented(); }
    std::string hash() override { throw iOSNotImplemented(); }
    bool debug() override { throw iOSNotImplemented(); }
    // A throw expression ends the function, so the methods with a return type need no return
    // statement. An implementation that replaces the throw must return a value on every path.
    QuorelPlugin::BuildType buildType() override { throw iOSNotImplemented(); }
    std::string network() override { throw iOSNotImplemented(); }
    bool isNetworkAvailable() override { throw iOSNotImplemented(); }
    std::string getCountry() override { throw iOSNotImplemented(); }
    std::string getFirebaseToken() override { throw iOSNotImplemented(); }
    bool firebaseIsLogin() override { throw iOSNotImplemented(); }
    std::string getAdWords() override { throw iOSNotImplemented(); }
    void clearAdWords() override { throw iOSNotImplemented(); }
    void firebaseSignOut() override { throw iOSNotImplemented(); }
    // Parameters stay unnamed because they are not read, which avoids unused-parameter warnings.
    // An implementation that keeps the text beyond the call must copy it, since a string_view does
    // not own its characters.
    void accountKitTokenCheck(std::string_view) override { throw iOSNotImplemented(); }
    void facebookLogin() override { throw iOSNotImplemented(); }
    void googleLogin() override { throw iOSNotImplemented(); }
    void sendUID(std::string_view) override { throw iOSNotImplemented(); }
    void directorInitSuccess() override { throw iOSNotImplemented(); }
    std::string getAppName() override { throw iOSNotImplemented(); }
    void hideSplashPage() override { throw iOSNotImplemented(); }
    void feedback(std::string_view) override { throw iOSNotImplemented(); }
    void copy(std::string_view, std::string_view) override { throw iOSNotImplemented(); }
    void share(std::string_view) override { throw iOSNotImplemented(); }
    void toast(std::string_view) override { throw iOSNotImplemented(); }
    void openAppInGooglePlay() override { throw iOSNotImplemented(); }
    void updateApp(std::string_view) override { throw iOSNotImplemented(); }
    void setAdConfig(std::string_view) override { throw iOSNotImplemented(); }
    void setAdLimitConfig(std::string_view) override { throw iOSNotImplemented(); }
    void setIntstitlAdInterval(int32_t) override { throw iOSNotImplemented(); }
    void preLoadInterstitialAd(std::string_view) override { throw iOSNotImplemented(); }
    bool isPreLoadIntersititialAd(std::string_view) override { throw iOSNotImplemented(); }
    void showInterstitialAd(std::string_view) override { throw iOSNotImplemented(); }
    void preLoadVideoAd(std::string_view) override { throw iOSNotImplemented(); }
    bool isPreLoadVideoAdSuccess(std::string_view) override { throw iOSNotImplemented(); }
    void showVideoAd(std::string_view, int32_t) override { throw iOSNotImplemented(); }
    void showBannerAdView() override { throw iOSNotImplemented(); }
    void hideBannerAdView() override { throw iOSNotImplemented(); }
    void showCenterBannerAdView() override { throw iOSNotImplemented(); }
    void hideCenterBannerAdView() override { throw iOSNotImplemented(); }
    void openFyber() override { throw iOSNotImplemented(); }
    void openIronsource() override { throw iOSNotImplemented(); }
    void openTayjor() override { throw iOSNotImplemented(); }
    void openAppInGooglePlayByPg(std::string_view) override { throw iOSNotImplemented(); }
    void openWebPage(std::string_view) override { throw iOSNotImplemented(); }
    void openApp(std::string_view) override { throw iOSNotImplemented(); }
    void onEvent(std::string_view) override { throw iOSNotImplemented(); }
    void onEventParam(std::string_view, std::string_view) override { throw iOSNotImplemented(); }
    void onEventValue(std::string_view, int32_t, bool) override { throw iOSNotImplemented(); }
    void onProfileSignIn(std::string_view) override { throw iOSNotImplemented(); }
    void setPlayerLevel(int32_t) override { throw iOSNotImplemented(); }
    void startLevel(std::string_view) override { throw iOSNotImplemented(); }
    void finishLevel(std::string_view) override { throw iOSNotImplemented(); }
    void failLevel(std::string_view) override { throw iOSNotImplemented(); }
    // The four onFBEvent overloads are told apart by argument types alone: a number as second
    // argument, even an integer such as 3, selects the double form, and a string literal selects
    // the string_view form. They are overridden together because declaring one here hides the
    // base's others in calls made through iOSChannel itself.
    void onFBEvent(std::string_view) override { throw iOSNotImplemented(); }
    void onFBEvent(std::string_view, double) override { throw iOSNotImplemented(); }
    void onFBEvent(std::string_view, std::string_view) override { throw iOSNotImplemented(); }
    void onFBEvent(std::string_view, double, std::string_view) override {
        throw iOSNotImplemented();
    }
    void vibrate(int64_t, int32_t) override { throw iOSNotImplemented(); }
    void virateCancel() override { throw iOSNotImplemented(); }
    std::string encryptedString(std::string_view, std::string_view, std::string_view) override {
        throw iOSNotImplemented();
    }
    std::string decryptedString(std::string_view, std::string_view, std::string_view) override {
        throw iOSNotImplemented();
    }
    void onAppsFlyerEvent(std::string_view, std::string_view) override {
        throw iOSNotImplemented();
    }
    void clickInAppBuyBtn(std::string_view) override { throw iOSNotImplemented(); }
    void clickSubscribeBtn(std::string_view) override { throw iOSNotImplemented(); }
    void queryPurchaseHistory() override { throw iOSNotImplemented(); }
    // Takes the product data by reference and throws before reading it, so the caller's object is
    // left as it was.
    void queryBillingProductDetails(const Data::ProductDetailsData&) override {
        throw iOSNotImplemented();
    }
    void queryBillingPurchaseHistory() override { throw iOSNotImplemented(); }
    void reportError(std::string_view) override { throw iOSNotImplemented(); }
};

// Separate from iOSChannel and sharing no state with it; each has its own channelDefine, so both
// need their SetChannelDefine called.
class iOSCoreSDK : public BaseCoreSDK {
  public:
    void SetChannelDefine() override { channelDefine = "iOS"; }
    void InitChannel() override { throw iOSNotImplemented(); }
    void onLoginSuccess(std::string_view, std::string_view) override { throw iOSNotImplemented(); }
    // Five texts in a row share one type, so the compiler cannot notice swapped arguments; their
    // order has to follow the base declaration.
    void logAd(std::string_view, std::string_view, std::string_view, std::string_view,
               std::string_view, double) override {
        throw iOSNotImplemented();
    }
    void logUserEvent(std::string_view, int32_t) override { throw iOSNotImplemented(); }
    void logUserStatus(std::string_view, std::string_view) override { throw iOSNotImplemented(); }
};

// The one class here whose whole interface, as overridden, answers normally.
class iOSPlatformOS : public BasePlatformOS {
  public:
    // Returns a constant, so it needs no set-up and may be called at any time, before or without a
    // channel.
    QuorelPlugin::PlatformOSType GetPlatformOSType() override {
        return QuorelPlugin::PlatformOSType::iOS;
    }
};

}  // namespace QuorelCore
