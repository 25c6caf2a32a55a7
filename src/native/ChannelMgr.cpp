/*
 * Connects the game with the native bridge: it shows ads, shares, reports analytics and passes on
 * what the host answers. Requests go out through Channel::Current(), and bridge calls are skipped
 * while that is null. Answers come back as raw messages that Init subscribes to; ad results settle
 * a stored callback, while sign-in and purchase texts are parsed by Relay and sent on under
 * ChannelMsg ids. One slot holds the pending video callback and another the interstitial one, so a
 * newer request replaces an older one. StartUp has to make the check timer before a missing video
 * can be polled for.
 */
#include "native/ChannelMgr.h"

#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/app/LanguageCtrl.h"
#include "engine/app/Random.h"
#include "native/AdsConst.h"
#include "native/AdvertSeams.h"
#include "native/AndroidChannel.h"
#include "native/Channel.h"
#include "native/CoreSDK.h"
#include "native/ErrorReportScope.h"
#include "native/FirebaseUserInfo.h"
#include "native/IntersitalCD.h"
#include "native/InterstitialData.h"
#include "native/PurchaseData.h"
#include "net/protocol/BaseS2CJsonProto.h"
#include "net/protocol/C2S_adwords.h"
#include "net/protocol/C2S_clear_push.h"
#include "net/protocol/C2S_push.h"
#include "net/protocol/Conf.h"
#include "net/session/LoginModel.h"
#include "presentation/screens/UIMgr.h"
#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

using Data::AppCommonVOStatic;
using QuorelCore::BaseChannel;
using QuorelCore::Channel;
using QuorelCore::ChannelRawMsg;
using QuorelCore::Payload;

namespace {

// The screen name that PassesInterstitialGates looks for, so that a second interstitial is not
// offered while this one is up.
constexpr std::string_view InterstitialUIName = "InterstitialUI";

// Callers use the result without a null test, so PreferencesMgr has to exist before any ad is
// counted or the interstitial cap is checked.
PreferencesMgr* Prefs() {
    return PreferencesMgr::Instance();
}

}  // namespace

// --- Phases ---

void ChannelMgr::Init() {
    // The subscriptions below span three buses: host callbacks arrive on ChannelDispatcher, tips
    // on AppDispatcher, and the push reply on WSNetDispatcher, where the key is the protocol name
    // instead of a number.
    BaseMgr::Init();
    QuorelCore::ChannelDispatcher* bus = QuorelCore::ChannelDispatcher::Instance();
    listeners.Add<&ChannelMgr::ReportError>(bus, ChannelRawMsg::ReportError, this);
    listeners.Add<&ChannelMgr::OnSdkChannel>(bus, ChannelRawMsg::OnSdkChannel, this);
    listeners.Add<&ChannelMgr::OnLoginBindToken>(bus, ChannelRawMsg::OnLoginBindToken, this);
    listeners.Add<&ChannelMgr::SendAdwords>(bus, ChannelRawMsg::SendAdwords, this);
    listeners.Add<&ChannelMgr::OnInterstitialAdClose>(bus, ChannelRawMsg::OnInterstitialAdClose,
                                                      this);
    listeners.Add<&ChannelMgr::OnVideoAdLoadStart>(bus, ChannelRawMsg::OnVideoAdLoadStart, this);
    listeners.Add<&ChannelMgr::OnVideoAdLoaded>(bus, ChannelRawMsg::OnVideoAdLoaded, this);
    listeners.Add<&ChannelMgr::OnVideoAdFaiToLoaded>(bus, ChannelRawMsg::OnVideoAdFaiToLoaded,
                                                     this);
    listeners.Add<&ChannelMgr::OnVideoAdOpen>(bus, ChannelRawMsg::OnVideoAdOpen, this);
    listeners.Add<&ChannelMgr::OnVideoAdClick>(bus, ChannelRawMsg::OnVideoAdClick, this);
    listeners.Add<&ChannelMgr::OnVideoAdRewarded>(bus, ChannelRawMsg::OnVideoAdRewarded, this);
    listeners.Add<&ChannelMgr::OnVideoAdClosed>(bus, ChannelRawMsg::OnVideoAdClosed, this);
    listeners.Add<&ChannelMgr::OnAdEvent>(bus, ChannelRawMsg::OnAdEvent, this);
    listeners.Add<&ChannelMgr::OnHandlePurchase>(bus, ChannelRawMsg::OnHandlePurchase, this);
    listeners.Add<&ChannelMgr::OnBillingSubscribePurchased>(
        bus, ChannelRawMsg::OnBillingSubscribePurchased, this);
    listeners.Add<&ChannelMgr::OnShowPlatformTipsUI>(
        QuorelCore::AppDispatcher::Instance(), QuorelCore::AppMsg::UI_ShowPlatformTipsUI, this);
    listeners.Add<&ChannelMgr::OnS2C_push>(QuorelCore::WSNetDispatcher::Instance(), "S2C_push",
                                           this);
}

void ChannelMgr::StartUp() {
    BaseMgr::StartUp();
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    // Without a general timer there is no polling; SwitchVideoAdCheck tolerates the empty handle.
    if (timer == nullptr) {
        return;
    }
    videoAdCheckTimer = timer->AddLoopTimer(
        LoopCheckVideoAdTime,
        [](QuorelCore::TimerTask& /*task*/) { ChannelMgr::Instance()->OnVideoAdCheck(); });
    // The timer starts switched off, because only RefreshVideoAdState knows when a video is
    // missing.
    videoAdCheckTimer->SetActive(false);
}

void ChannelMgr::Dispose() {
    // The handle is also reset, so a later SwitchVideoAdCheck does nothing instead of touching a
    // disposed timer.
    if (videoAdCheckTimer) {
        videoAdCheckTimer->Dispose();
        videoAdCheckTimer.reset();
    }
    BaseMgr::Dispose();
}

// --- Rewarded videos ---

void ChannelMgr::ShowMMVideoAd(const VideoCallback& callback,
                               const std::optional<std::string>& param) {
    // Also makes this the default placement, which RefreshVideoAdState and OnVideoAdCheck read
    // later to decide what to reload.
    AdsConst::Video_AdId = AdsConst::IndexReward_VideoAdId;
    ShowVideoAd(AdsConst::IndexReward_VideoAdId, callback, param);
}

void ChannelMgr::ShowVideoAd(const VideoCallback& callback) {
    // A copy, because the callback may run inside the call below and change AdsConst::Video_AdId
    // through ShowMMVideoAd while the placement is still in use as a view.
    const std::string placement = AdsConst::Video_AdId;
    ShowVideoAd(placement, callback, std::nullopt);
}

void ChannelMgr::ShowVideoAd(std::string_view placement, const VideoCallback& callback,
                             const std::optional<std::string>& param) {
    BaseChannel* channel = Channel::Current();
    // When no video is ready, nothing is stored or counted: a load is requested for next time, the
    // player sees a tip, and the callback gets false before this returns.
    if (channel == nullptr || !channel->isPreLoadVideoAdSuccess(placement)) {
        LogUtil::LogWarning("[ChannelMgr]Rewarded Video Not Ready");
        if (channel != nullptr) {
            channel->preLoadVideoAd(placement);
        }
        // The constant doubles as the language key and as the text shown when no language table
        // exists.
        const LanguageCtrl* language = LanguageCtrl::Instance();
        QuorelCore::App::ShowPlatformTipsUI(language != nullptr ? language->Get(VideoAdLoadingInfo)
                                                                : std::string(VideoAdLoadingInfo));
        if (callback) {
            callback(false);
        }
        return;
    }
    // A video also restarts the interstitial wait: CanShowInterstitialByClient refuses until this
    // value is down to 0 or less.
    IntersitalCD::canShowInterstitial = static_cast<float>(AppCommonVOStatic::CanShowInterstitial);
    // A callback still pending from an earlier video is dropped without a call.
    videoAdCallBack = callback;
    // The callback is stored before this call, so a result delivered during it already finds its
    // receiver.
    channel->showVideoAd(placement, 0);
    CountVideoStart(param);
}

// Counted when the video starts, not at its reward.
void ChannelMgr::CountVideoStart(const std::optional<std::string>& param) {
    // UserEvent puts "new_user_" in front for a new user, giving "new_user_video_ad_play".
    const std::string event = UserEvent("video_ad_play");
    if (param.has_value()) {
        SendStatisticEventWithParam(event, *param);
    } else {
        SendStatisticEvent(event);
    }
    AdvertSeams::Run(AdvertSeams::addNewVarietyVideo);
    AdvertSeams::Run(AdvertSeams::addVideoCount);
    AdvertSeams::Run(AdvertSeams::addPropUseCount);
    PreferencesMgr* prefs = Prefs();
    // Comes after the three hooks, so changes they make to the preferences are part of this save.
    prefs->ImmediateSendSave();
    if (AppCommonVOStatic::bigGift1TimeOrGift2Time == 1) {
        if (QuorelCore::UICtrlDispatcher* ui = QuorelCore::UICtrlDispatcher::Instance()) {
            ui->Dispatch(UICtrlMsg::FilghtRefreshTime, Payload());
        }
    }
    CountActiveDay();
}

// Runs once per started video. If ActiveCount is 3 and the count starts at 0, videos one and two
// return early, the third raises activeDay and activeCoinDay, and later ones stop at isCurDayAdd
// until that flag is cleared. The comparison uses the count after its increase, so reaching
// ActiveCount exactly is enough.
void ChannelMgr::CountActiveDay() {
    PreferencesMgr* prefs = Prefs();
    prefs->Set(PreferencesField::activeDayCount, prefs->activeDayCount() + 1);
    if (prefs->activeDayCount() < AppCommonVOStatic::ActiveCount || prefs->isCurDayAdd()) {
        return;
    }
    prefs->Set(PreferencesField::isCurDayAdd, true);
    prefs->Set(PreferencesField::activeDay, prefs->activeDay() + 1);
    prefs->Set(PreferencesField::activeCoinDay, prefs->activeCoinDay() + 1);
    // Sent at once only when a day was added; the early return above leaves the raised count
    // without an immediate send.
    prefs->ImmediateSendSave();
}

void ChannelMgr::PreloadVideoAd(std::string_view placement) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->preLoadVideoAd(placement);
    }
}

void ChannelMgr::PreloadVideoAd() {
    const std::string placement = AdsConst::Video_AdId;
    PreloadVideoAd(placement);
}

// Each stored callback is answered at most once. If the host reports a reward and then the close,
// the reward takes the callback with true, and the close finds the slot empty, so no false
// follows.
void ChannelMgr::AnswerVideo(bool isEarned) {
    // Emptied before the call: the callback may ask for the next video at once.
    VideoCallback callback = std::move(videoAdCallBack);
    // A moved-from std::function is left in an unspecified state, and OnVideoAdCheck tests this
    // member, so it is emptied explicitly.
    videoAdCallBack = nullptr;
    if (callback) {
        callback(isEarned);
    }
}

// The callback is answered before the refresh, so a video it starts is already stored when
// readiness is checked.
void ChannelMgr::OnVideoAdRewarded(const Payload& /*payload*/) {
    AnswerVideo(true);
    RefreshVideoAdState();
    QuorelCore::App::HideWaitUI();
    SendStatisticEvent(UserEvent("video_ad_complete"));
}

// Reports false only if no reward came first, which means the video was left early.
void ChannelMgr::OnVideoAdClosed(const Payload& /*payload*/) {
    AnswerVideo(false);
    RefreshVideoAdState();
    QuorelCore::App::HideWaitUI();
}

// Answers a waiting caller but leaves the poll alone; unlike the reward and close handlers it does
// not refresh the ready state.
void ChannelMgr::OnVideoAdFaiToLoaded(const Payload& /*payload*/) {
    AnswerVideo(false);
    QuorelCore::App::HideWaitUI();
}

// The callback stays pending here: opening is not a result, and only a reward, a close or a
// failure settles it.
void ChannelMgr::OnVideoAdOpen(const Payload& /*payload*/) {
    QuorelCore::App::HideWaitUI();
}

void ChannelMgr::OnVideoAdLoadStart(const Payload& /*payload*/) {}

// Nothing to do on this message: readiness is read from the bridge by RefreshVideoAdState and
// OnVideoAdCheck.
void ChannelMgr::OnVideoAdLoaded(const Payload& /*payload*/) {}

void ChannelMgr::OnVideoAdClick(const Payload& /*payload*/) {}

void ChannelMgr::OnAdEvent(const Payload& /*payload*/) {}

// Keeps the default rewarded placement loaded after each video.
void ChannelMgr::RefreshVideoAdState() {
    BaseChannel* channel = Channel::Current();
    // With no bridge this counts as not ready, so the poll still starts and can pick up a bridge
    // that is set later.
    isVideoAdFinish = channel != nullptr && channel->isPreLoadVideoAdSuccess(AdsConst::Video_AdId);
    if (isVideoAdFinish) {
        return;
    }
    // The listener hears false here and true only from OnVideoAdCheck, so a video that is already
    // loaded produces no notice at all.
    if (onVideoAdStateFunc) {
        onVideoAdStateFunc(false);
    }
    SwitchVideoAdCheck(true);
    if (channel != nullptr) {
        channel->preLoadVideoAd(AdsConst::Video_AdId);
    }
}

// One tick of the poll. It ends in one of three ways: ready, which notifies and stops; not ready,
// which asks for another load and waits for the next tick; or skipped because a video is still
// unanswered.
void ChannelMgr::OnVideoAdCheck() {
    // A pending callback means a video has been started and not settled. Its result handler will
    // look at the state, so this tick leaves the bridge alone.
    if (videoAdCallBack) {
        return;
    }
    // RefreshVideoAdState may have found a video since the last tick without switching the timer
    // off, so it is stopped here, with no notice to the listener.
    if (isVideoAdFinish) {
        SwitchVideoAdCheck(false);
        return;
    }
    BaseChannel* channel = Channel::Current();
    isVideoAdFinish = channel != nullptr && channel->isPreLoadVideoAdSuccess(AdsConst::Video_AdId);
    if (!isVideoAdFinish) {
        if (channel != nullptr) {
            channel->preLoadVideoAd(AdsConst::Video_AdId);
        }
        return;
    }
    if (onVideoAdStateFunc) {
        onVideoAdStateFunc(true);
    }
    SwitchVideoAdCheck(false);
}

void ChannelMgr::SwitchVideoAdCheck(bool on) {
    if (!videoAdCheckTimer) {
        return;
    }
    if (on) {
        // Off first, so that a poll already running is also re-armed a full interval from now.
        videoAdCheckTimer->SetActive(false);
    }
    videoAdCheckTimer->SetActive(on);
}

// There is one listener slot: a second bind replaces the first, and binding does not report the
// current state.
void ChannelMgr::StartBindVideoAdState(std::function<void(bool)> func) {
    onVideoAdStateFunc = std::move(func);
}

void ChannelMgr::EndBindVideoAdState() {
    onVideoAdStateFunc = nullptr;
}

// --- Interstitials ---

void ChannelMgr::ShowInterstitialAd(std::string_view placement, const VideoCallback& callback) {
    // Refused requests count too, which is what lets the counter gate open. With
    // CounterShowInterstitial at 3 and a count of 0, requests one and two are refused and the
    // third can pass. Only OnInterstitialAdClose sets the count back.
    ++countCur;
    if (!PassesInterstitialGates()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // The ad itself is deferred: this action travels to the interstitial screen and is run from
    // there. The placement is copied into a string because the caller's view may no longer be
    // valid by then.
    auto data = std::make_shared<InterstitialData>([placement = std::string(placement), callback] {
        ChannelMgr::Instance()->ImmediatelyShowInterstitialAd(placement, callback);
    });
    if (QuorelCore::UICtrlDispatcher* ui = QuorelCore::UICtrlDispatcher::Instance()) {
        ui->Dispatch(UICtrlMsg::InterstitialUI_Open, Payload(std::move(data)));
    }
}

// In this order, stopping at the first that fails.
bool ChannelMgr::PassesInterstitialGates() const {
    // The order has an effect: the random draw happens only after the daily cap and the wait have
    // passed, so a request refused by either one costs no draw and writes no debug line.
    if (!IsNotMaxCount() || !CanShowInterstitialByClient() || !CanShowInterstitial() ||
        !IsPreLoadIntersititialAd() || !IsCountCounterShowInterstitial() || AdvertSeams::IsVIP()) {
        return false;
    }
    const QuorelCore::UIMgr* screens = QuorelCore::UIMgr::Instance();
    // Without a screen manager no screen can be open, so the gate passes.
    return screens == nullptr || !screens->IsExistUI(InterstitialUIName);
}

void ChannelMgr::ImmediatelyShowInterstitialAd(std::string_view placement,
                                               const VideoCallback& callback) {
    // Stored before the bridge call, so a close reported during it is not missed.
    interstitialAdCallBack = callback;
    if (BaseChannel* channel = Channel::Current()) {
        channel->showInterstitialAd(placement);
    }
    // Starts the same wait that a rewarded video starts, and the count below moves toward the cap
    // that IsNotMaxCount tests.
    IntersitalCD::canShowInterstitial = static_cast<float>(AppCommonVOStatic::CanShowInterstitial);
    PreferencesMgr* prefs = Prefs();
    prefs->Set(PreferencesField::maxCountInterstitial, prefs->maxCountInterstitial() + 1);
    SendStatisticEvent(UserEvent("interstitial_ad_show"));
}

void ChannelMgr::OnInterstitialAdClose(const Payload& /*payload*/) {
    // Reset before the callback runs, so a request made from inside it counts as the first of a
    // new round.
    countCur = 0;
    VideoCallback callback = std::move(interstitialAdCallBack);
    interstitialAdCallBack = nullptr;
    if (callback) {
        callback(true);
    }
}

// The next ad is requested whether this one was shown or refused, and before the caller hears the
// result. The caller's callback is copied into the lambda because it may run long after this
// returns.
void ChannelMgr::ShowMMGameBackInterstitialAd(const VideoCallback& callback) {
    ShowInterstitialAd(AdsConst::GameBack_InterstitialAdId, [callback](bool isShown) {
        ChannelMgr::Instance()->PreloadMMGameBackInterstitialAd();
        if (callback) {
            callback(isShown);
        }
    });
}

void ChannelMgr::PreloadMMGameBackInterstitialAd() {
    if (BaseChannel* channel = Channel::Current()) {
        channel->preLoadInterstitialAd(AdsConst::GameBack_InterstitialAdId);
    }
}

void ChannelMgr::ShowClosePanelInterstitialAd(const VideoCallback& callback) {
    ShowInterstitialAd(AdsConst::ClosePanel_InterstitialAdId, callback);
}

void ChannelMgr::ShowMMGameEndInterstitialAd(const VideoCallback& callback) {
    ShowInterstitialAd(AdsConst::GameEnd_InterstitialAdId, callback);
}

void ChannelMgr::ShowGetRewardInterstitialAd(const VideoCallback& callback) {
    ShowInterstitialAd(AdsConst::GetReward_InterstitialAdId, callback);
}

// Uses the GameOver placement, whereas ShowMMGameEndInterstitialAd uses GameEnd; the two are
// loaded and shown separately.
void ChannelMgr::ShowGameEndInterstitialAd(const VideoCallback& callback) {
    ShowInterstitialAd(AdsConst::GameOver_InterstitialAdId, callback);
}

void ChannelMgr::preClosePanelLoadInterstitialAd() {
    if (BaseChannel* channel = Channel::Current()) {
        channel->preLoadInterstitialAd(AdsConst::ClosePanel_InterstitialAdId);
    }
}

void ChannelMgr::preGetRewardLoadInterstitialAd() {
    if (BaseChannel* channel = Channel::Current()) {
        channel->preLoadInterstitialAd(AdsConst::GetReward_InterstitialAdId);
    }
}

// Loads the GameOver placement, which is the one ShowGameEndInterstitialAd shows.
void ChannelMgr::preGetRewardInterstitialAd() {
    if (BaseChannel* channel = Channel::Current()) {
        channel->preLoadInterstitialAd(AdsConst::GameOver_InterstitialAdId);
    }
}

// The percentage becomes a fraction and the draw has to be strictly below it: at 30 the chance is
// 0.3, so 0.25 passes and 0.3 does not. At 0 even a draw of 0.0 fails.
bool ChannelMgr::CanShowInterstitial() const {
    const float chance = static_cast<float>(AppCommonVOStatic::PercentShowInterstitial) / 100.0f;
    const float drawn = Engine::Random::Value();
    const bool passed = drawn < chance;
    if (QuorelCore::AppConst::IsDebugVersion) {
        LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial chance:{0} random:{1} result:{2}",
                           chance, drawn, passed);
    }
    return passed;
}

bool ChannelMgr::IsPreLoadIntersititialAd() const {
    BaseChannel* channel = Channel::Current();
    return channel != nullptr &&
           channel->isPreLoadIntersititialAd(AdsConst::ClosePanel_InterstitialAdId);
}

// Less-or-equal: with the built-in 999, a thousand interstitials pass in a server day.
bool ChannelMgr::IsNotMaxCount() const {
    return Prefs()->maxCountInterstitial() <= AppCommonVOStatic::MaxCountInterstitial;
}

// ShowInterstitialAd raises the count before asking, so the current request is included.
bool ChannelMgr::IsCountCounterShowInterstitial() const {
    return countCur >= AppCommonVOStatic::CounterShowInterstitial;
}

bool ChannelMgr::CanShowInterstitialByClient() const {
    return IntersitalCD::canShowInterstitial <= 0;
}

// --- Banner, share, clipboard, contact ---

void ChannelMgr::ShowMMBanner() {
    // Records what was asked for, even when no bridge is there to show the banner.
    isShowBanner = true;
    if (BaseChannel* channel = Channel::Current()) {
        channel->showBannerAdView();
    }
}

void ChannelMgr::HideMMBanner() {
    isShowBanner = false;
    if (BaseChannel* channel = Channel::Current()) {
        channel->hideBannerAdView();
    }
}

void ChannelMgr::Share(std::string_view inviteCode, bool isWhitelist) {
    ShareWith(isWhitelist ? AppCommonVOStatic::ShareContentWhiteList
                          : AppCommonVOStatic::ShareContentBlackList,
              inviteCode);
    SendStatisticEvent(UserEvent("share"));
}

// Any missing link in the chain, be it the model, the login data or the code, gives an empty code,
// and the share still goes ahead. The event name is fixed and gets no new-user prefix.
void ChannelMgr::PayPalTrialShare() {
    const LoginModel* login = Login();
    const std::string code = login != nullptr && login->loginData && login->loginData->invite_code
                                 ? *login->loginData->invite_code
                                 : std::string();
    ShareWith(AppCommonVOStatic::ShareContentPayPalTrial, code);
    SendStatisticEvent("paypaltrial_share");
}

// A login reply without share links shares the bare texts (links "").
void ChannelMgr::ShareWith(std::string_view templateText, std::string_view inviteCode) {
    const LoginModel* login = Login();
    // A plain pointer into the login data, used only within this call and never stored.
    const Protocol::ShareLinks* links = nullptr;
    if (login != nullptr && login->loginData && login->loginData->conf) {
        links = login->loginData->conf->share_links.get();
    }
    const std::string text =
        QuorelCore::TextFormat::Format(templateText, {ShareAppName, inviteCode});
    // Takes a pointer to member so that one lambda serves both fields, and returns a copy, with ""
    // for a missing record or an unset link.
    auto link = [links](const std::optional<std::string> Protocol::ShareLinks::*field) {
        return links != nullptr && (links->*field).has_value() ? *(links->*field) : std::string();
    };
    QuorelCore::Json record = QuorelCore::Json::object();
    // The code is appended directly to the link with no separator: text "Hi ", link "L=" and code
    // "A1" give "Hi L=A1". A link therefore has to end where the code can follow.
    record["whatsapp"] = text + link(&Protocol::ShareLinks::whatsapp) + std::string(inviteCode);
    record["more"] = text + link(&Protocol::ShareLinks::more) + std::string(inviteCode);
    if (BaseChannel* channel = Channel::Current()) {
        channel->share(QuorelCore::SerializeUtil::Dump(record));
    }
}

void ChannelMgr::MMCopy(std::string_view text) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->copy(text, "Copied");
    }
}

void ChannelMgr::MMContactUs(std::string_view error, std::string_view mailbox) {
    LogUtil::Log("[ChannelMgr]MMContactUs error:" + std::string(error) +
                 " mailbox:" + std::string(mailbox));
    // feedback is called on AndroidChannel only. The cast gives null for any other bridge and for
    // no bridge, and then only the log line remains.
    if (auto* android = dynamic_cast<QuorelCore::AndroidChannel*>(Channel::Current())) {
        android->feedback(mailbox);
    }
}

void ChannelMgr::OnShowPlatformTipsUI(const Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a message is ignored.
    const std::string* text = std::any_cast<std::string>(&payload);
    BaseChannel* channel = Channel::Current();
    if (text != nullptr && channel != nullptr) {
        channel->toast(*text);
    }
}

void ChannelMgr::ReportError(const Payload& payload) {
    const std::string* text = std::any_cast<std::string>(&payload);
    BaseChannel* channel = Channel::Current();
    if (text == nullptr || channel == nullptr) {
        return;
    }
    // Lives until the end of the function, so the scope covers the whole reportError call;
    // declared after it, it would cover nothing.
    QuorelCore::ErrorReportScope reporting;
    channel->reportError(*text);
}

// --- Install referrer and channel ---

void ChannelMgr::SendAdwords(const Payload& /*payload*/) {
    BaseChannel* channel = Channel::Current();
    const std::string referrer = channel != nullptr ? channel->getAdWords() : std::string();
    if (referrer.empty()) {
        return;
    }
    Protocol::C2S_adwords request;
    request.data.referrer = referrer;
    request.Send();
    LogUtil::Log("[ChannelMgr]SendAdwords adwords:" + referrer);
}

void ChannelMgr::OnSdkChannel(const Payload& payload) {
    const std::string* text = std::any_cast<std::string>(&payload);
    if (text == nullptr || text->empty()) {
        return;
    }
    std::string lower = *text;
    // Lowers ASCII letters on a copy for the comparison only, so "Organic" and "ORGANIC" are both
    // skipped while any other name is stored in its original case.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lower == "organic") {
        // Leaves before the write, so an organic answer does not overwrite a channel stored
        // earlier.
        return;
    }
    QuorelCore::PrefsUtil::WriteString(QuorelCore::PrefsKeys::ChannelMgr_sdkChannel, *text);
    StatisticSdkChannel();
}

// Reads the stored value instead of taking a parameter, so it can also report a channel saved in
// an earlier run. It does nothing while no channel is stored or the hook is unset.
void ChannelMgr::StatisticSdkChannel() {
    const std::string channel =
        QuorelCore::PrefsUtil::ReadString(QuorelCore::PrefsKeys::ChannelMgr_sdkChannel);
    if (!channel.empty() && AdvertSeams::statisticState) {
        AdvertSeams::statisticState("sdkChannel", channel);
    }
}

// --- Relays of the parsed sign-in and purchase results ---

// A payload that is not a JSON object of the record's shape is logged and not passed on, so no
// listener ever receives a missing or half-read record.
template <class Record>
void ChannelMgr::Relay(const Payload& payload, uint32_t id, std::string_view name) {
    const std::string* text = std::any_cast<std::string>(&payload);
    if (text == nullptr) {
        LogUtil::LogWarning("[ChannelMgr]" + std::string(name) + " without a text");
        return;
    }
    // An exception out of Parse, Read or Dispatch ends as a warning here and does not travel back
    // to whoever posted the raw message.
    try {
        const QuorelCore::Json tree = QuorelCore::SerializeUtil::Parse(*text);
        // Valid JSON can still be a list or a bare value, such as [1], which has no fields to
        // read.
        if (!tree.is_object()) {
            LogUtil::LogWarning("[ChannelMgr]" + std::string(name) + " is not a record");
            return;
        }
        Record record = QuorelCore::JsonCodec::Read<Record>(tree);
        // The payload now holds a Record, not text, so listeners of the ChannelMsg id have to cast
        // to that type.
        QuorelCore::ChannelDispatcher::Instance()->Dispatch(id, Payload(std::move(record)));
    } catch (const std::exception& error) {
        LogUtil::LogWarning("[ChannelMgr]" + std::string(name) +
                            " does not read: " + std::string(error.what()));
    }
}

// Raw and parsed messages share a name but differ in id: ChannelRawMsg carries the host's text,
// ChannelMsg the finished FirebaseUserInfo.
void ChannelMgr::OnLoginBindToken(const Payload& payload) {
    Relay<QuorelCore::Data::FirebaseUserInfo>(payload, ChannelMsg::OnLoginBindToken,
                                              "OnLoginBindToken");
}

void ChannelMgr::OnHandlePurchase(const Payload& payload) {
    Relay<QuorelCore::Data::PurchaseData>(payload, ChannelMsg::OnHandlePurchase,
                                          "OnHandlePurchase");
}

// Reads the same record type as OnHandlePurchase; only the id tells listeners which callback it
// came from.
void ChannelMgr::OnBillingSubscribePurchased(const Payload& payload) {
    Relay<QuorelCore::Data::PurchaseData>(payload, ChannelMsg::OnBillingSubscribePurchased,
                                          "OnBillingSubscribePurchased");
}

// --- Push notices ---

void ChannelMgr::OnS2C_push(const QuorelCore::BaseS2CJsonProto& message) {
    LogUtil::Log("[ChannelMgr]S2C_push:" + message.json);
}

void ChannelMgr::SendPush(std::string_view type, std::string_view title, std::string_view content,
                          int64_t start, int64_t end, int32_t interval) {
    Protocol::C2S_push request;
    request.data.type = std::string(type);
    request.data.title = std::string(title);
    request.data.content = std::string(content);
    request.data.start = start;
    request.data.end = end;
    request.data.interval = interval;
    request.Send();
}

void ChannelMgr::SendOncePush(std::string_view type, std::string_view title,
                              std::string_view content, int64_t start) {
    // A single notice is a range whose start and end are equal, with an interval of 0.
    SendPush(type, title, content, start, start, 0);
}

void ChannelMgr::SendTestPush() {
    // The clock is in milliseconds and push times are in seconds: 1700000000500 becomes
    // 1700000000, and the notice is set 60 seconds after that.
    const int64_t now = static_cast<int64_t>(NowInMilliSecond() / 1000);
    SendOncePush("test", "test", "test", now + 60);
}

void ChannelMgr::SendClearPush(const std::vector<std::string>& types) {
    Protocol::C2S_clear_push request;
    request.data.types = types;
    request.Send();
}

void ChannelMgr::SendAdEvent(std::string_view sdk, std::string_view type, std::string_view id,
                             std::string_view name, std::string_view eventName, double revenue) {
    // Attribution and analytics are independent: without an attribution SDK the event below is
    // still sent, though the revenue goes only to logAd.
    if (QuorelCore::BaseCoreSDK* attribution = QuorelCore::CoreSDK::Current()) {
        attribution->logAd(sdk, type, id, name, eventName, revenue);
    }
    // Type "video" and event "show" give "video_sdk_show".
    SendStatisticEvent(std::string(type) + "_sdk_" + std::string(eventName));
}

// --- Helpers ---

const LoginModel* ChannelMgr::Login() {
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    return modules != nullptr ? dynamic_cast<const LoginModel*>(modules->GetModel("LoginModel"))
                              : nullptr;
}

// Before the login model exists the user counts as not new, so events sent that early carry no
// prefix.
bool ChannelMgr::IsNewUser() {
    const LoginModel* login = Login();
    return login != nullptr && login->isNewUser;
}

std::string ChannelMgr::UserEvent(std::string_view eventName) {
    return IsNewUser() ? "new_user_" + std::string(eventName) : std::string(eventName);
}

// --- Analytics ---

void ChannelMgr::SendStatisticEvent(std::string_view eventName) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->onEvent(eventName);
    }
}

void ChannelMgr::SendStatisticEventWithParam(std::string_view eventName, std::string_view param) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->onEventParam(eventName, param);
    }
}

void ChannelMgr::SendFBEvent(std::string_view name) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->onFBEvent(name);
    }
}

void ChannelMgr::SendFBEvent(std::string_view name, double value) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->onFBEvent(name, value);
    }
}

void ChannelMgr::SendFBEvent(std::string_view name, std::string_view value) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->onFBEvent(name, value);
    }
}

void ChannelMgr::SendFBEvent(std::string_view name, const FBParamMap& parameters) {
    // The temporary string lives until the end of this statement, so the view stays valid
    // throughout the call. Naming string_view also selects the text overload plainly.
    SendFBEvent(name, std::string_view(ToJsonText(parameters)));
}

void ChannelMgr::SendFBEvent(std::string_view name, double valueToSum,
                             std::string_view parametersJson) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->onFBEvent(name, valueToSum, parametersJson);
    }
}

void ChannelMgr::SendFBEvent(std::string_view name, double valueToSum,
                             const FBParamMap& parameters) {
    SendFBEvent(name, valueToSum, std::string_view(ToJsonText(parameters)));
}

std::string ChannelMgr::ToJsonText(const FBParamMap& parameters) {
    // Starts as an object so that an empty map is written as an empty object and not as null.
    QuorelCore::Json map = QuorelCore::Json::object();
    for (const auto& [key, value] : parameters) {
        map[key] = value;
    }
    return QuorelCore::SerializeUtil::Dump(map);
}

void ChannelMgr::SendStatisticEventWithTime(std::string_view eventName, int32_t value, bool isLog) {
    if (BaseChannel* channel = Channel::Current()) {
        channel->onEventValue(eventName, value, isLog);
    }
}

// Starting a name that is already running restarts it from now, so each name has one measurement
// at a time.
void ChannelMgr::StartStatisticTimeEvent(std::string_view eventName) {
    const double now = NowInMilliSecond();
    auto found = timeEventStatisticDict.find(eventName);
    if (found != timeEventStatisticDict.end()) {
        found->second = now;
    } else {
        timeEventStatisticDict.emplace(std::string(eventName), now);
    }
}

// Ends a measurement begun by StartStatisticTimeEvent; a name that was not started is ignored.
// With a limit of 60000, 1500.7 ms is sent as 1500, while 70000 ms is discarded.
void ChannelMgr::EndStatisticTimeEvent(std::string_view eventName, double maxMillSecond,
                                       bool isLog) {
    auto found = timeEventStatisticDict.find(eventName);
    if (found == timeEventStatisticDict.end()) {
        return;
    }
    const double elapsed = NowInMilliSecond() - found->second;
    // Removed before the range test, so a discarded measurement is also finished and a second end
    // sends nothing.
    timeEventStatisticDict.erase(found);
    // The time comes from the current date and time, so a clock set back can make the difference
    // zero or negative.
    if (elapsed <= 0 || elapsed > maxMillSecond) {
        return;
    }
    // At most maxMillSecond (below 2^32 in every caller), so the whole part fits once clamped.
    const double whole = elapsed < static_cast<double>(INT32_MAX) ? elapsed : INT32_MAX;
    SendStatisticEventWithTime(eventName, static_cast<int32_t>(whole), isLog);
}

// Abandons a measurement without sending an event; an unknown name is ignored.
void ChannelMgr::DeleteStatisticTimeEvent(std::string_view eventName) {
    auto found = timeEventStatisticDict.find(eventName);
    if (found != timeEventStatisticDict.end()) {
        timeEventStatisticDict.erase(found);
    }
}

double ChannelMgr::NowInMilliSecond() {
    return QuorelCore::DateTimeMgr::GetTimestampInMilliSecond(
        QuorelCore::DateTimeMgr::GetCurrDateTime());
}

}  // namespace ProjectApp
