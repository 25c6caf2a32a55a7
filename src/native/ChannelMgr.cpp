#include "native/ChannelMgr.h"

#include <cstdint>
#include <string>

#include "core/bus/ChannelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/app/LanguageVOSKey.h"
#include "native/Channel.h"
#include "native/ErrorReportScope.h"
#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::BaseChannel;
using QuorelCore::Channel;

void ChannelMgr::ShowMMBanner() {
    isShowBanner = true;
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->showBannerAdView();
    }
}

void ChannelMgr::HideMMBanner() {
    isShowBanner = false;
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->hideBannerAdView();
    }
}

void ChannelMgr::ShowMMVideoAd(const VideoCallback& callback,
                               const std::optional<std::string>& /*tag*/) {
    LogUtil::LogWarning("[ChannelMgr]Rewarded Video Not Ready");
    const std::string_view tip = Data::LanguageVOSKey::Watch_video_loading_Please_try_again;
    const LanguageCtrl* language = LanguageCtrl::Instance();
    std::string text = language != nullptr ? language->Get(tip) : std::string(tip);
    if (QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance()) {
        bus->Dispatch(UICtrlMsg::C_OpenTipsUI, QuorelCore::Payload(std::move(text)));
    }
    if (callback) {
        callback(false);
    }
}

void ChannelMgr::ShowMMGameBackInterstitialAd(const VideoCallback& callback) {
    if (callback) {
        callback(false);
    }
}

void ChannelMgr::Init() {
    BaseMgr::Init();
    listeners.Add<&ChannelMgr::ReportError>(QuorelCore::ChannelDispatcher::Instance(),
                                            QuorelCore::ChannelRawMsg::ReportError, this);
}

void ChannelMgr::ReportError(const QuorelCore::Payload& payload) {
    const std::string* text = std::any_cast<std::string>(&payload);
    BaseChannel* channel = Channel::Current();
    if (text == nullptr || channel == nullptr) {
        return;
    }
    QuorelCore::ErrorReportScope reporting;
    channel->reportError(*text);
}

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

void ChannelMgr::StartStatisticTimeEvent(std::string_view eventName) {
    const double now = NowInMilliSecond();
    auto found = timeEventStatisticDict.find(eventName);
    if (found != timeEventStatisticDict.end()) {
        found->second = now;
    } else {
        timeEventStatisticDict.emplace(std::string(eventName), now);
    }
}

void ChannelMgr::EndStatisticTimeEvent(std::string_view eventName, double maxMillSecond,
                                       bool isLog) {
    auto found = timeEventStatisticDict.find(eventName);
    if (found == timeEventStatisticDict.end()) {
        return;
    }
    const double elapsed = NowInMilliSecond() - found->second;
    timeEventStatisticDict.erase(found);
    if (elapsed <= 0 || elapsed > maxMillSecond) {
        return;
    }
    // At most maxMillSecond (below 2^32 in every caller), so the whole part fits once clamped.
    const double whole = elapsed < static_cast<double>(INT32_MAX) ? elapsed : INT32_MAX;
    SendStatisticEventWithTime(eventName, static_cast<int32_t>(whole), isLog);
}

void ChannelMgr::DeleteStatisticTimeEvent(std::string_view eventName) {
    auto found = timeEventStatisticDict.find(eventName);
    if (found != timeEventStatisticDict.end()) {
        timeEventStatisticDict.erase(found);
    }
}

void ChannelMgr::StatisticSdkChannel() {
    // The install channel is stored under ChannelMgr_sdkChannel by the advert facade once the
    // host reports its referrer, and reported through the user-session statistics; both come
    // with the native bridge and the server session. Until then nothing stores a channel, so
    // there is nothing to report.
}

double ChannelMgr::NowInMilliSecond() {
    return QuorelCore::DateTimeMgr::GetTimestampInMilliSecond(
        QuorelCore::DateTimeMgr::GetCurrDateTime());
}

}  // namespace ProjectApp
