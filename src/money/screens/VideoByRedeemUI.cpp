#include "money/screens/VideoByRedeemUI.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "money/binders/MM511_PaypalByTimer/com_paypleRedeem.h"
#include "money/binders/MM511_PaypalByTimer/video_Slider.h"
#include "money/model/MMCtrl.h"
#include "money/screens/VideoByRedeemUICtrl.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "util/text/StringUtil.h"

namespace ProjectApp {
namespace {

std::string Text(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

}  // namespace

VideoByRedeemUI::VideoByRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<VideoByRedeemUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

VideoByRedeemUI::~VideoByRedeemUI() = default;

void VideoByRedeemUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM511_PaypalByTimer";
    info.assetName = "com_paypleRedeem";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
    info.isTickUpdate = true;
}

void VideoByRedeemUI::OnBind() {
    ui = dynamic_cast<UI::MM511_PaypalByTimer::com_paypleRedeem*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[VideoByRedeemUI]The bound component is not a com_paypleRedeem");
    }
    if (ui->btn_active != nullptr) {
        ui->btn_active->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this](Toolkit::EventContext&) { OnActive(); }));
    }
}

void VideoByRedeemUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (MMCtrl* money = MMCtrl::Instance()) {
        money->InitUI(nullptr, nullptr, nullptr, this);
    }
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ui->emailText != nullptr && prefs != nullptr) {
        ui->emailText->SetText(QuorelCore::StringUtil::Format("{0}:  [color=#FF0000]{1}[/color]",
                                                              Text(BindKey), prefs->paypalEmail()));
    }
    if (ui->descInfo != nullptr) {
        ui->descInfo->SetText(QuorelCore::StringUtil::Format(
            Text(DescKey), Data::MMPaypalConstVOStatic::taskVideoCount));
    }
    allTime = Data::MMPaypalConstVOStatic::paypalRedeemTime * 86400;
    UpdateVideo();
    UpdateTimer();
}

void VideoByRedeemUI::OnUpdate() {
    UpdateVideo();
    UpdateTimer();
}

void VideoByRedeemUI::UpdateVideo() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ui == nullptr || ui->videoSlider == nullptr || prefs == nullptr) {
        return;
    }
    const int32_t target = std::max(Data::MMPaypalConstVOStatic::taskVideoCount, 0);
    const int32_t value = std::clamp(prefs->videoVariety(), 0, target);
    if (value == m_shownVideos && target == m_shownTarget) {
        return;
    }
    m_shownVideos = value;
    m_shownTarget = target;
    ui->videoSlider->SetMax(target);
    ui->videoSlider->SetValue(value);
    if (ui->videoSlider->valueText != nullptr) {
        ui->videoSlider->valueText->SetText(
            QuorelCore::StringUtil::Format("{0}/{1}", value, target));
    }
}

void VideoByRedeemUI::UpdateTimer() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ui == nullptr || ui->timeText == nullptr || prefs == nullptr) {
        return;
    }
    const int64_t all = std::max<int64_t>(allTime, 0);
    const int64_t left = std::clamp<int64_t>(all - prefs->newVarietyTime(), 0, all);
    if (left == m_shownLeft) {
        return;
    }
    m_shownLeft = left;
    ui->timeText->SetText(QuorelCore::StringUtil::Format(
        Text(TimeKey), QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(left)));
}

void VideoByRedeemUI::OnActive() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    const bool short_ =
        prefs == nullptr || prefs->videoVariety() < Data::MMPaypalConstVOStatic::taskVideoCount;
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->toast(Text(short_ ? NotEnoughKey : WaitKey));
    }
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp
