#include "native/BaseChannel.h"

#include <algorithm>
#include <stdexcept>

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "host/Clipboard.h"
#include "native/ChannelCallBackApi.h"
#include "native/FirebaseUserInfo.h"
#include "native/PurchaseData.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

void Log(std::string_view label, std::string_view value = {}) {
    std::string line("[BaseChannel]");
    line.append(label).append(value);
    LogUtil::Log(line);
}

template <class... A>
void LogFormat(std::string_view format, const A&... args) {
    LogUtil::Log("[BaseChannel]" + TextFormat::Of(format, args...));
}

void OpenPage(std::string_view url) {
    try {
        Engine::Application::OpenURL(std::string(url));
    } catch (const std::invalid_argument& error) {
        LogUtil::LogError(std::string("[BaseChannel]openWebPage Exception: ") + error.what());
    }
}

}  // namespace

void BaseChannel::InitCallBack(Engine::SceneObject* go) {
    apiGo = go;
    if (go == nullptr) {
        return;
    }
    ChannelCallBackApi* receiver = go->AddComponent<ChannelCallBackApi>();
    cbApi = receiver;
    receiver->InitCallBack(channelDefine);
}

const std::string& BaseChannel::langCode() {
    if (_langCode.empty()) {
        std::string code = lang();
        std::replace(code.begin(), code.end(), '-', '_');
        const std::size_t cut = code.find('_');
        if (cut != std::string::npos && cut > 0) {
            code.resize(cut);
        }
        _langCode = std::move(code);
    }
    return _langCode;
}

void BaseChannel::Init(Engine::SceneObject* go) {
    SetChannelDefine();
    InitChannel();
    InitCallBack(go);
}

void BaseChannel::SetChannelDefine() {
    channelDefine = "Base";
}

std::string BaseChannel::lang() {
    return AppConst::DefaultLanguage;
}

std::string BaseChannel::pg() {
    return AppConst::PackageName;
}

int32_t BaseChannel::ver_code() {
    return AppConst::ChannelTest_VerCode;
}

std::string BaseChannel::ver() {
    return AppConst::PackageVersion;
}

std::string BaseChannel::aid() {
    std::string id = PrefsUtil::ReadString(PrefsKeys::Channel_newAidTest);
    if (id.empty()) {
        id = DateTimeMgr::GetCurrTimestampInfo();
        PrefsUtil::WriteString(PrefsKeys::Channel_newAidTest, id);
    }
    return id;
}

bool BaseChannel::debug() {
    return AppConst::ChannelTest_Debug;
}

QuorelPlugin::BuildType BaseChannel::buildType() {
    return AppConst::ChannelTest_BuildType;
}

std::string BaseChannel::getCountry() {
    Log("getCountry test");
    return "test";
}

std::string BaseChannel::getFirebaseToken() {
    Log("获取FirebaseToken");
    return std::string(TestFirebaseToken);
}

bool BaseChannel::firebaseIsLogin() {
    Log("验证是否登入firebase");
    return true;
}

std::string BaseChannel::getAdWords() {
    Log("获取AdWords (安装来源)");
    return {};
}

void BaseChannel::clearAdWords() {
    Log("清除AdWords (安装来源)");
}

void BaseChannel::firebaseSignOut() {
    Log("登出firebase");
}

void BaseChannel::accountKitTokenCheck(std::string_view /*mobile*/) {
    Log("验证手机号");
    if (ChannelCallBackApi* receiver = GetCBApi()) {
        receiver->onAccountKitMobile(std::string(TestMobile));
    }
}

void BaseChannel::facebookLogin() {
    Log("登入facebook");
    if (ChannelCallBackApi* receiver = GetCBApi()) {
        receiver->onLoginBindToken(TestUserInfoJson("facebook"));
    }
}

void BaseChannel::googleLogin() {
    Log("登入google");
    if (ChannelCallBackApi* receiver = GetCBApi()) {
        receiver->onLoginBindToken(TestUserInfoJson("google"));
    }
}

std::string BaseChannel::TestUserInfoJson(std::string_view type) {
    Data::FirebaseUserInfo info;
    info.isSuccess = true;
    info.type = std::string(type);
    info.id = "desktop-user-1";
    info.sex = "2";
    info.nick = "Desktop Player";
    info.mobile = std::string(TestMobile);
    info.email = "player@example.invalid";
    info.firebase_token = std::string(TestFirebaseToken);
    return SerializeUtil::ToJson(info);
}

void BaseChannel::sendUID(std::string_view /*uid*/) {
    // The uid identifies the player: it stays out of the log.
    Log("发送UID: ", "***");
}

void BaseChannel::directorInitSuccess() {
    Log("通知客户端场景已经初始化");
}

std::string BaseChannel::getAppName() {
    Log("getAppName: ", AppFacade_Frame::AppName);
    return AppFacade_Frame::AppName;
}

void BaseChannel::hideSplashPage() {
    Log("隐藏闪屏");
}

void BaseChannel::feedback(std::string_view mailbox) {
    Log("邮箱反馈 (只传邮箱)", mailbox);
}

void BaseChannel::copy(std::string_view copy, std::string_view hint) {
    Log("拷贝到剪切板 copy:", std::string(copy) + " hint：" + std::string(hint));
    Host::Clipboard::SetText(std::string(copy));
}

void BaseChannel::share(std::string_view jsonShareContent) {
    Log("分享 jsonShareContent:", jsonShareContent);
    if (ChannelCallBackApi* receiver = GetCBApi()) {
        receiver->shareSuccess("true");
    }
}

void BaseChannel::toast(std::string_view s) {
    Log("消息框:", s);
}

void BaseChannel::rate() {
    openAppInGooglePlayByPg(pg());
}

void BaseChannel::openAppInGooglePlay() {
    Log("跳转商店App界面");
    OpenPage(PlaceholderStoreUrl);
}

void BaseChannel::updateApp(std::string_view json) {
    Log("跳转到GooglePlay更新App json:", json);
    OpenPage(PlaceholderStoreUrl);
}

void BaseChannel::setAdConfig(std::string_view adsConfig) {
    if (adsConfig.empty()) {
        Log("设置广告配置 配置为空");
        return;
    }
    Log("设置广告配置 adsConfig:", adsConfig);
}

void BaseChannel::setAdLimitConfig(std::string_view adLimitJson) {
    if (adLimitJson.empty()) {
        Log("设置广告限制配置 配置为空");
        return;
    }
    Log("设置广告限制配置 adLimitJson:", adLimitJson);
}

void BaseChannel::setIntstitlAdInterval(int32_t timeInterval) {
    Log("设置插屏时间间隔 timeInterval:", TextFormat::Of("{0}", timeInterval));
}

void BaseChannel::preLoadInterstitialAd(std::string_view placementKey) {
    Log("缓存插屏广告 placementKey:", placementKey);
}

bool BaseChannel::isPreLoadIntersititialAd(std::string_view placementKey) {
    const bool ready = AppConst::ChannelTest_IsPreLoadIntersititialAd;
    LogFormat("是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}", placementKey, ready);
    return ready;
}

void BaseChannel::showInterstitialAd(std::string_view placementKey) {
    Log("显示插屏广告 placementKey:", placementKey);
    if (ChannelCallBackApi* receiver = GetCBApi()) {
        receiver->onInterstitialAdClose(std::string(placementKey));
    }
}

void BaseChannel::preLoadVideoAd(std::string_view placementKey) {
    Log("缓存视频广告 placementKey:", placementKey);
}

bool BaseChannel::isPreLoadVideoAdSuccess(std::string_view placementKey) {
    const bool ready = AppConst::ChannelTest_isPreLoadVideoAdSuccess;
    LogFormat("视频广告是否缓存成功 placementKey:{0} {1}", placementKey, ready);
    return ready;
}

void BaseChannel::showVideoAd(std::string_view placementKey, int32_t /*viewId*/) {
    Log("展示视频广告 placementKey:", placementKey);
    if (ChannelCallBackApi* receiver = GetCBApi()) {
        receiver->onVideoAdRewarded(std::string(placementKey));
    }
}

void BaseChannel::showBannerAdView() {
    Log("显示底部横幅广告");
}

void BaseChannel::hideBannerAdView() {
    Log("隐藏底部横幅广告");
}

void BaseChannel::showCenterBannerAdView() {
    Log("显示中部横幅广告");
}

void BaseChannel::hideCenterBannerAdView() {
    Log("隐藏中部横幅广告");
}

void BaseChannel::openFyber() {
    Log("打开Fyber积分墙");
}

void BaseChannel::openIronsource() {
    Log("打开Ironsource积分墙");
}

void BaseChannel::openTayjor() {
    Log("打开Tayjor积分墙");
}

void BaseChannel::openAppInGooglePlayByPg(std::string_view pg) {
    Log("跳转Google Play商店 pg:", pg);
}

void BaseChannel::openWebPage(std::string_view url) {
    Log("跳转网页 url:", url);
    OpenPage(url);
}

void BaseChannel::openApp(std::string_view pg) {
    Log("打开应用 pg:", pg);
}

void BaseChannel::onEvent(std::string_view key) {
    Log("友盟不带参数统计 key:", key);
}

void BaseChannel::onEventParam(std::string_view key, std::string_view value) {
    Log("友盟带参数统计 key:", std::string(key) + " value:" + std::string(value));
}

void BaseChannel::onEventValue(std::string_view key, int32_t value, bool isLog) {
    if (isLog) {
        Log("友盟时长统计 key:", std::string(key) + " value:" + TextFormat::Of("{0}", value));
    }
}

void BaseChannel::onProfileSignIn(std::string_view id) {
    Log("统计玩家登录 id:", id);
}

void BaseChannel::setPlayerLevel(int32_t level) {
    Log("统计玩家等级 level:", TextFormat::Of("{0}", level));
}

void BaseChannel::startLevel(std::string_view level) {
    Log("统计开始关卡 level:", level);
}

void BaseChannel::finishLevel(std::string_view level) {
    Log("统计关卡通关成功 level:", level);
}

void BaseChannel::failLevel(std::string_view level) {
    Log("统计关卡通关失败 level:", level);
}

void BaseChannel::onFBEvent(std::string_view key) {
    Log("FB统计 key:", key);
}

void BaseChannel::onFBEvent(std::string_view key, double value) {
    Log("FB统计 key:", std::string(key) + " value:" + TextFormat::DoubleText(value));
}

void BaseChannel::onFBEvent(std::string_view key, std::string_view value) {
    Log("FB统计 key:", std::string(key) + " value:" + std::string(value));
}

void BaseChannel::onFBEvent(std::string_view key, double valueToSum,
                            std::string_view parametersJson) {
    Log("FB统计 key:", std::string(key) + " valueToSum:" + TextFormat::DoubleText(valueToSum) +
                           "parametersJson:" + std::string(parametersJson));
}

void BaseChannel::vibrate(int64_t /*milliseconds*/, int32_t /*amplitude*/) {
    // The desktop has only the engine's one default vibration.
    Engine::Device::Vibrate();
}

void BaseChannel::virateCancel() {
    Log("取消震动");
}

std::string BaseChannel::encryptedString(std::string_view name, std::string_view raw,
                                         std::string_view associatedData) {
    return JsonEncryptUtil::EncryptString(name, raw, associatedData);
}

std::string BaseChannel::decryptedString(std::string_view name, std::string_view encryptedValue,
                                         std::string_view associatedData) {
    return JsonEncryptUtil::DecryptString(name, encryptedValue, associatedData);
}

void BaseChannel::onAppsFlyerEvent(std::string_view key, std::string_view value) {
    Log("appsFlyer 应用内事件:", std::string(key) + " " + std::string(value));
}

void BaseChannel::clickInAppBuyBtn(std::string_view skuId) {
    Log("点击内购按钮 skuId:", skuId);
}

void BaseChannel::clickSubscribeBtn(std::string_view skuId) {
    Log("点击订阅按钮 skuId:", skuId);
}

void BaseChannel::queryPurchaseHistory() {
    Log("查询订阅购买历史");
}

void BaseChannel::queryBillingProductDetails(const Data::ProductDetailsData& /*details*/) {
    Log("登录后查询商品属性");
}

void BaseChannel::queryBillingPurchaseHistory() {
    Log("查询订阅购买历史");
}

bool BaseChannel::isBillingInitSuccess() {
    Log("内购/订阅是否初始化状态: ", TextFormat::BoolText(true));
    return true;
}

std::string BaseChannel::getBillingProductPrice(std::string_view productID) {
    const std::string price = "US$0";
    LogFormat("获取现在的购买价格: productID:{0} price:{1}", productID, price);
    return price;
}

std::string BaseChannel::getBillingProductOriginalPrice(std::string_view productID) {
    const std::string price = "US$0";
    LogFormat("获取原来的购买价格: productID:{0} price:{1}", productID, price);
    return price;
}

void BaseChannel::launchBillingFlow(std::string_view productID) {
    LogFormat("调起IAP: productID:{0}", productID);
    if (productID.find("subs_") == std::string_view::npos) {
        return;
    }
    if (ChannelCallBackApi* receiver = GetCBApi()) {
        Data::PurchaseData purchase;
        purchase.productId = std::string(productID);
        receiver->onBillingSubscribePurchased(SerializeUtil::ToJson(purchase));
    }
}

void BaseChannel::reportError(std::string_view errorMsg) {
    LogFormat("异常errorMsg:{0}", errorMsg);
}

bool BaseChannel::IsEngineNetReachable() {
    return Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

}  // namespace QuorelCore
