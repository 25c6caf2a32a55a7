/*
 * Shows the state of the connection and, on request, a countdown until the next login is allowed.
 * Each update reads the state from WSNetMgr; a change rewrites the status text and restarts the
 * statistics timer, so only a state that holds is reported. The controller starts and hides the
 * countdown through ShowWait and CloseWait, while the update itself counts it down. Closing
 * removes the pending report and forgets the last state.
 */
#include "net/ReconnectUI.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "engine/time/Time.h"
#include "native/ChannelMgr.h"
#include "net/NetModuleFactories.h"
#include "net/ReconnectUICtrl.h"
#include "net/WSNetMgr.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/Component.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

using QuorelCore::WSNetState;

namespace {

// Indexed by the numeric value of WSNetState, so the order and number of names must follow the
// enum; a state added in the middle would shift every name after it, on the screen and in the
// statistics.
constexpr std::array<const char*, 12> StateNames = {"None",
                                                    "NoNetwork",
                                                    "Connecting",
                                                    "Connected",
                                                    "Closed",
                                                    "Exception",
                                                    "Logining",
                                                    "LoginSuccess",
                                                    "LoginFailed_MustDelay",
                                                    "SendLoginError",
                                                    "PreferencesParseError",
                                                    "ConfigParseError"};

}  // namespace

// The cast to an unsigned index lets one comparison cover the whole range: 4 gives "Closed", while
// 12 or more gives "Unknown" instead of reading past the array.
const char* ReconnectUI::StateName(WSNetState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < StateNames.size() ? StateNames[index] : "Unknown";
}

ReconnectUI::ReconnectUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<ReconnectUICtrl*>(&uiCtrl);
    uiName = "ReconnectUI";
}

void ReconnectUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.assetName = "com_retry";
    info.layerType = QuorelCore::UILayerType::System;
    info.isNeedUIMask = true;
    info.isTickUpdate = true;
    info.isClosetWorldRaycast = true;
}

// A child that is missing or of another type leaves its field null; the methods that use these
// fields test for that, so a changed layout loses a text or the button but does not crash.
void ReconnectUI::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    btn_retry = ui->GetChild("btn_retry");
    Toolkit::Object* status = ui->GetChild("text_status");
    text_status = status != nullptr ? status->As<Toolkit::TextField>() : nullptr;
    Toolkit::Object* wait = ui->GetChild("text_time");
    text_time = wait != nullptr ? wait->As<Toolkit::TextField>() : nullptr;
}

void ReconnectUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (btn_retry == nullptr) {
        return;
    }
    btn_retry->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext& context) {
            if (context.sender == btn_retry && ctrl != nullptr) {
                ctrl->OnRetry();
            }
        }));
}

// The countdown text stays invisible until ShowWait, since most openings have no wait to show.
void ReconnectUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    if (text_time != nullptr) {
        text_time->SetAlpha(0);
    }
}

void ReconnectUI::OnUpdate() {
    SetReconnectStatus(QuorelCore::WSNetMgr::Instance()->State());
    UpdateCountdown();
}

// Runs on every update, so the early return is what lets the timer reach its 5 s; without it each
// frame would start the wait over. If Closed lasts 3 s and Connecting follows, Closed goes
// unreported and Connecting gets a full 5 s of its own.
void ReconnectUI::SetReconnectStatus(WSNetState state) {
    if (state == wSNetState) {
        return;
    }
    wSNetState = state;
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple(); timer != nullptr) {
        timer->RemoveTimer(QuorelCore::Action::Of<&ReconnectUI::DelayCallback>(this));
        timer->AddTimer(StatusReportDelay, QuorelCore::Action::Of<&ReconnectUI::DelayCallback>(
                                               this, weak_from_this()));
    }
    if (text_status != nullptr) {
        text_status->SetText(std::string("Status :") + StateName(state));
    }
}

// Rounds up, so the last part of a second still reads 1: 2.98 shows 3 and 0.4 shows 1. A long
// frame may push the time below zero, say 0.5 less 2 to -1.5, and the clamp then shows 0. The text
// is written even while invisible.
void ReconnectUI::UpdateCountdown() {
    int64_t shown = 0;
    if (time > 0) {
        time -= Engine::Time::DeltaTime();
        shown = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(time)));
    }
    if (text_time != nullptr) {
        text_time->SetText(QuorelCore::TextFormat::Format("Please wait {0}s...", {shown}));
    }
}

void ReconnectUI::ShowWait(int32_t seconds) {
    if (text_time != nullptr) {
        text_time->SetAlpha(1);
    }
    time = static_cast<float>(seconds);
}

// Only hides the text; the remaining time keeps running down unseen and a later ShowWait
// overwrites it.
void ReconnectUI::CloseWait() {
    if (text_time != nullptr) {
        text_time->SetAlpha(0);
    }
}

// Reports the state at the moment the timer fires, read afresh from WSNetMgr. The second part is
// "True" when LoadingUI does not exist, so a drop after loading gives "Closed,True" and one during
// loading "Closed,False".
void ReconnectUI::DelayCallback() {
    const QuorelCore::UIMgr* mgr = QuorelCore::UIMgr::Instance();
    const bool loadingOpen = mgr != nullptr && mgr->IsExistUI("LoadingUI");
    ChannelMgr::Instance()->SendStatisticEventWithParam(
        "network_error", std::string(StateName(QuorelCore::WSNetMgr::Instance()->State())) + "," +
                             (loadingOpen ? "False" : "True"));
}

void ReconnectUI::OnClose() {
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple(); timer != nullptr) {
        timer->RemoveTimer(QuorelCore::Action::Of<&ReconnectUI::DelayCallback>(this));
    }
    // Back to None so that the next opening sees the current state as a change, writes its text
    // and starts a new report timer, even if the state is the same as before.
    wSNetState = WSNetState::None;
}

std::unique_ptr<QuorelCore::BaseUI> MakeReconnectUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ReconnectUI>(uiCtrl);
}

}  // namespace ProjectApp
