#include "native/AndroidChannel.h"

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "engine/app/Application.h"
#include "host/AndroidHost.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

constexpr int32_t HostCipherSdk = 23;

void Log(std::string_view label, std::string_view value = {}) {
    std::string line("[AndroidChannel]");
    line.append(label).append(value);
    LogUtil::Log(line);
}

std::string Str(std::string_view text) {
    return std::string(text);
}

template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "int";
    } else {
        return "String";
    }
}

}  // namespace

void AndroidChannel::SetChannelDefine() {
    channelDefine = "Android";
}

void AndroidChannel::InitChannel() {
    className = AppConst::AndroidSDKClassName;
    apiPrefix = AppFacade_Frame::SDKApiPrefix;
    if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) {
        return;
    }
    try {
        Host::AndroidHost::FindClass(className);
        androidClass = true;
        if (className.find(Host::AndroidHost::PlayerClassName) != std::string::npos) {
            androidObject = Host::AndroidHost::GetStaticField(className, "currentActivity");
        } else {
            androidObject = Host::AndroidHost::GetStaticField(className, "Instance");
            if (androidObject) {
                androidObject->Call("init", {});
            }
        }
    } catch (const Host::HostError& error) {
        LogUtil::LogError(std::string("[AndroidChannel]InitChannel Exception: ") + error.what());
    }
}

const std::string& AndroidChannel::HostMethodName(std::string_view nativeName) {
    auto found = funcNameDict.find(nativeName);
    if (found == funcNameDict.end()) {
        found =
            funcNameDict
                .emplace(std::string(nativeName), TextFormat::Of("{0}_{1}", apiPrefix, nativeName))
                .first;
    }
    return found->second;
}

Host::Value AndroidChannel::Invoke(std::string_view nativeName, const Host::Values& args) {
    const std::string& method = HostMethodName(nativeName);
    if (!androidObject) {
        throw Host::HostError("java.lang.NullPointerException: no bridge object for " + method);
    }
    return androidObject->Call(method, args);
}

void AndroidChannel::CallVoidApi(std::string_view nativeName, const Host::Values& args) {
    try {
        Invoke(nativeName, args);
    } catch (const Host::HostError& error) {
        LogUtil::LogError(std::string("[AndroidChannel]CallVoidApi Exception: ") + error.what());
    }
}

template <class T>
T AndroidChannel::CallReturnApi(std::string_view nativeName, const Host::Values& args) {
    try {
        Host::Value result = Invoke(nativeName, args);
        if constexpr (std::is_same_v<T, std::string>) {
            if (std::holds_alternative<std::monostate>(result)) {
                return {};
            }
        }
        if (T* value = std::get_if<T>(&result)) {
            return std::move(*value);
        }
        throw Host::HostError("java.lang.ClassCastException: " + HostMethodName(nativeName) +
                              " does not answer a " + KindName<T>());
    } catch (const Host::HostError& error) {
        LogUtil::LogError(std::string("[AndroidChannel]CallReturnApi Exception: ") + error.what());
    }
    return T{};
}

template bool AndroidChannel::CallReturnApi<bool>(std::string_view, const Host::Values&);
template int32_t AndroidChannel::CallReturnApi<int32_t>(std::string_view, const Host::Values&);
template std::string AndroidChannel::CallReturnApi<std::string>(std::string_view,
                                                                const Host::Values&);

std::string AndroidChannel::lang() {
    return CallReturnApi<std::string>("lang");
}

std::string AndroidChannel::dev_fac() {
    return CallReturnApi<std::string>("dev_fac");
}

int32_t AndroidChannel::sdk_int() {
    return CallReturnApi<int32_t>("sdk_int");
}

std::string AndroidChannel::dev_model() {
    return CallReturnApi<std::string>("dev_model");
}

bool AndroidChannel::isRoot() {
    return CallReturnApi<bool>("isRoot");
}

bool AndroidChannel::isProxy() {
    return CallReturnApi<bool>("isProxy");
}

bool AndroidChannel::isVPN() {
    return CallReturnApi<bool>("isVPN");
}

std::string AndroidChannel::pg() {
    std::string name = CallReturnApi<std::string>("pg");
    // A development build of the host carries ".dev"; the server knows the game's own name.
    if (name.ends_with(".dev")) {
        return AppFacade_Frame::PackageName;
    }
    return name;
}

int32_t AndroidChannel::ver_code() {
    return CallReturnApi<int32_t>("ver_code");
}

std::string AndroidChannel::ver() {
    return CallReturnApi<std::string>("ver");
}

std::string AndroidChannel::os_ver() {
    return CallReturnApi<std::string>("os_ver");
}

std::string AndroidChannel::channel() {
    return CallReturnApi<std::string>("channel");
}

std::string AndroidChannel::imsi() {
    return CallReturnApi<std::string>("imsi");
}

std::string AndroidChannel::aid() {
    return CallReturnApi<std::string>("aid");
}

std::string AndroidChannel::umid() {
    return CallReturnApi<std::string>("umid");
}

std::string AndroidChannel::idfa() {
    return CallReturnApi<std::string>("idfa");
}

std::string AndroidChannel::hash() {
    return CallReturnApi<std::string>("hash");
}

bool AndroidChannel::debug() {
    return CallReturnApi<bool>("debug");
}

QuorelPlugin::BuildType AndroidChannel::buildType() {
    if (!AppFacade_Frame::IsUsePellixAndroid) {
        return QuorelPlugin::BuildType::Release;
    }
    return static_cast<QuorelPlugin::BuildType>(CallReturnApi<int32_t>("buildType"));
}

std::string AndroidChannel::network() {
    return CallReturnApi<std::string>("network");
}

bool AndroidChannel::isNetworkAvailable() {
    return CallReturnApi<bool>("isNetworkAvailable");
}

std::string AndroidChannel::getCountry() {
    std::string country = CallReturnApi<std::string>("getCountry");
    Log("getCountry: ", country);
    return country;
}

std::string AndroidChannel::getFirebaseToken() {
    Log("获取FirebaseToken");
    return CallReturnApi<std::string>("getFirebaseToken");
}

bool AndroidChannel::firebaseIsLogin() {
    Log("验证是否登入firebase");
    return CallReturnApi<bool>("firebaseIsLogin");
}

std::string AndroidChannel::getAdWords() {
    Log("获取AdWords (安装来源)");
    return CallReturnApi<std::string>("getAdWords");
}

void AndroidChannel::clearAdWords() {
    Log("清除AdWords (安装来源)");
    CallVoidApi("clearAdWords");
}

void AndroidChannel::firebaseSignOut() {
    Log("登出firebase");
    CallVoidApi("firebaseSignOut");
}

// The phone check and the two sign-ins reach the host through its own sign-in screens; their
// answers come only when the host sends them.
void AndroidChannel::accountKitTokenCheck(std::string_view /*mobile*/) {
    Log("验证手机号");
}

void AndroidChannel::facebookLogin() {
    Log("登入facebook");
}

void AndroidChannel::googleLogin() {
    Log("登入google");
}

void AndroidChannel::sendUID(std::string_view uid) {
    // The uid identifies the player: it stays out of the log.
    Log("发送UID: ", "***");
    CallVoidApi("sendUID", {Str(uid)});
}

void AndroidChannel::directorInitSuccess() {
    Log("通知客户端场景已经初始化");
    CallVoidApi("directorInitSuccess");
}

std::string AndroidChannel::getAppName() {
    std::string name = CallReturnApi<std::string>("getAppName");
    Log("getAppName: ", name);
    return name;
}

void AndroidChannel::hideSplashPage() {
    Log("隐藏闪屏");
    CallVoidApi("hideSplashPage");
}

void AndroidChannel::feedback(std::string_view mailbox) {
    Log("邮箱反馈 (只传邮箱)", mailbox);
    CallVoidApi("feedback", {Str(mailbox)});
}

void AndroidChannel::copy(std::string_view copy, std::string_view hint) {
    Log("拷贝到剪切板 copy:", Str(copy) + " hint：" + Str(hint));
    CallVoidApi("copy", {Str(copy), Str(hint)});
}

void AndroidChannel::share(std::string_view jsonShareContent) {
    Log("分享 jsonShareContent:", jsonShareContent);
    CallVoidApi("share", {Str(jsonShareContent)});
}

void AndroidChannel::toast(std::string_view s) {
    Log("消息框:", s);
    CallVoidApi("toast", {Str(s)});
}

void AndroidChannel::openAppInGooglePlay() {
    Log("跳转商店App界面");
    CallVoidApi("openAppInGooglePlay");
}

void AndroidChannel::updateApp(std::string_view json) {
    Log("跳转到GooglePlay更新App json:", json);
    CallVoidApi("updateApp", {Str(json)});
}

void AndroidChannel::setAdConfig(std::string_view adsConfig) {
    if (adsConfig.empty()) {
        Log("设置广告配置 配置为空");
        return;
    }
    Log("设置广告配置 adsConfig:", adsConfig);
    CallVoidApi("setAdConfig", {Str(adsConfig)});
}

void AndroidChannel::setAdLimitConfig(std::string_view adLimitJson) {
    if (adLimitJson.empty()) {
        Log("设置广告限制配置 配置为空");
        return;
    }
    Log("设置广告限制配置 adLimitJson:", adLimitJson);
    CallVoidApi("setAdLimitConfig", {Str(adLimitJson)});
}

void AndroidChannel::setIntstitlAdInterval(int32_t timeInterval) {
    Log("设置插屏时间间隔 timeInterval:", TextFormat::Of("{0}", timeInterval));
    CallVoidApi("setIntstitlAdInterval", {timeInterval});
}

void AndroidChannel::preLoadInterstitialAd(std::string_view placementKey) {
    Log("缓存插屏广告 placementKey:", placementKey);
    CallVoidApi("preLoadInterstitialAd", {Str(placementKey)});
}

bool AndroidChannel::isPreLoadIntersititialAd(std::string_view placementKey) {
    const bool ready = CallReturnApi<bool>("isPreLoadIntersititialAd", {Str(placementKey)});
    Log(TextFormat::Of("是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}", placementKey, ready));
    return ready;
}

void AndroidChannel::showInterstitialAd(std::string_view placementKey) {
    Log("显示插屏广告 placementKey:", placementKey);
    CallVoidApi("showInterstitialAd", {Str(placementKey)});
}

void AndroidChannel::preLoadVideoAd(std::string_view placementKey) {
    Log("缓存视频广告 placementKey:", placementKey);
    CallVoidApi("preLoadVideoAd", {Str(placementKey)});
}

bool AndroidChannel::isPreLoadVideoAdSuccess(std::string_view placementKey) {
    const bool ready = CallReturnApi<bool>("isPreLoadVideoAdSuccess", {Str(placementKey)});
    Log(TextFormat::Of("视频广告是否缓存成功 placementKey:{0} {1}", placementKey, ready));
    return ready;
}

void AndroidChannel::showVideoAd(std::string_view placementKey, int32_t /*viewId*/) {
    Log("展示视频广告 placementKey:", placementKey);
    CallVoidApi("showVideoAd", {Str(placementKey)});
}

void AndroidChannel::showBannerAdView() {
    Log("显示底部横幅广告");
    CallVoidApi("showBannerAdView");
}

void AndroidChannel::hideBannerAdView() {
    Log("隐藏底部横幅广告");
    CallVoidApi("hideBannerAdView");
}

void AndroidChannel::showCenterBannerAdView() {
    Log("显示中部横幅广告");
    CallVoidApi("showCenterBannerAd");
}

void AndroidChannel::hideCenterBannerAdView() {
    Log("隐藏中部横幅广告");
    CallVoidApi("hideCenterBannerAd");
}

void AndroidChannel::openFyber() {
    Log("打开Fyber积分墙");
    CallVoidApi("openFyber");
}

void AndroidChannel::openIronsource() {
    Log("打开Ironsource积分墙");
    CallVoidApi("openIronsource");
}

void AndroidChannel::openTayjor() {
    Log("打开Tayjor积分墙");
    CallVoidApi("openTayjor");
}

void AndroidChannel::openAppInGooglePlayByPg(std::string_view pg) {
    Log("跳转Google Play商店 pg:", pg);
    CallVoidApi("openAppInGooglePlayByPg", {Str(pg)});
}

void AndroidChannel::openWebPage(std::string_view url) {
    Log("跳转网页 url:", url);
    CallVoidApi("openWebPage", {Str(url)});
}

void AndroidChannel::openApp(std::string_view pg) {
    Log("打开应用 pg:", pg);
    CallVoidApi("openApp", {Str(pg)});
}

void AndroidChannel::onEvent(std::string_view key) {
    Log("友盟不带参数统计 key:", key);
    CallVoidApi("onEvent", {Str(key)});
}

void AndroidChannel::onEventParam(std::string_view key, std::string_view value) {
    Log("友盟带参数统计 key:", Str(key) + " value:" + Str(value));
    CallVoidApi("onEventParam", {Str(key), Str(value)});
}

void AndroidChannel::onEventValue(std::string_view key, int32_t value, bool isLog) {
    if (isLog) {
        Log("友盟时长统计 key:", Str(key) + " value:" + TextFormat::Of("{0}", value));
    }
    CallVoidApi("onEventValue", {Str(key), value});
}

void AndroidChannel::onProfileSignIn(std::string_view id) {
    Log("统计玩家登录 id : ", id);
    CallVoidApi("onProfileSignIn", {Str(id)});
}

void AndroidChannel::setPlayerLevel(int32_t level) {
    Log("统计玩家等级 level : ", TextFormat::Of("{0}", level));
    CallVoidApi("setPlayerLevel", {level});
}

void AndroidChannel::startLevel(std::string_view level) {
    Log("统计开始关卡 level : ", level);
    CallVoidApi("startLevel", {Str(level)});
}

void AndroidChannel::finishLevel(std::string_view level) {
    Log("统计关卡通关成功 level : ", level);
    CallVoidApi("finishLevel", {Str(level)});
}

void AndroidChannel::failLevel(std::string_view level) {
    Log("统计关卡通关失败 level : ", level);
    CallVoidApi("failLevel", {Str(level)});
}

// The host's analytics only log app events; they stay on this side.
void AndroidChannel::onFBEvent(std::string_view key) {
    Log("FB统计 key:", key);
}

void AndroidChannel::onFBEvent(std::string_view key, double value) {
    Log("FB统计 key:", Str(key) + " value:" + TextFormat::DoubleText(value));
}

void AndroidChannel::onFBEvent(std::string_view key, std::string_view value) {
    Log("FB统计 key:", Str(key) + " value:" + Str(value));
}

void AndroidChannel::onFBEvent(std::string_view key, double valueToSum,
                               std::string_view parametersJson) {
    Log("FB统计 key:", Str(key) + " valueToSum:" + TextFormat::DoubleText(valueToSum) +
                           "parametersJson:" + Str(parametersJson));
}

void AndroidChannel::vibrate(int64_t milliseconds, int32_t amplitude) {
    CallVoidApi("vibrate", {milliseconds, amplitude});
}

void AndroidChannel::virateCancel() {
    CallVoidApi("virateCancel");
}

std::string AndroidChannel::encryptedString(std::string_view name, std::string_view raw,
                                            std::string_view associatedData) {
    if (sdk_int() < HostCipherSdk) {
        return JsonEncryptUtil::EncryptString(name, raw, associatedData);
    }
    return CallReturnApi<std::string>("encryptedString",
                                      {Str(name), Str(raw), Str(associatedData)});
}

std::string AndroidChannel::decryptedString(std::string_view name, std::string_view encryptedValue,
                                            std::string_view associatedData) {
    if (sdk_int() < HostCipherSdk) {
        return JsonEncryptUtil::DecryptString(name, encryptedValue, associatedData);
    }
    return CallReturnApi<std::string>("decryptedString",
                                      {Str(name), Str(encryptedValue), Str(associatedData)});
}

void AndroidChannel::onAppsFlyerEvent(std::string_view key, std::string_view value) {
    Log("appsFlyer 应用内事件:", Str(key) + " " + Str(value));
    CallVoidApi("onAppsFlyerEvent", {Str(key), Str(value)});
}

// Billing runs inside the host; these only record that the game asked.
void AndroidChannel::clickInAppBuyBtn(std::string_view skuId) {
    Log("点击内购按钮 skuId:", skuId);
}

void AndroidChannel::clickSubscribeBtn(std::string_view skuId) {
    Log("点击订阅按钮 skuId:", skuId);
}

void AndroidChannel::queryPurchaseHistory() {
    Log("查询订阅购买历史");
}

void AndroidChannel::queryBillingProductDetails(const Data::ProductDetailsData& /*details*/) {
    Log("登录后查询商品属性");
}

void AndroidChannel::queryBillingPurchaseHistory() {
    Log("查询订阅购买历史");
}

void AndroidChannel::reportError(std::string_view errorMsg) {
    CallVoidApi("reportError", {Str(errorMsg)});
}

}  // namespace QuorelCore
