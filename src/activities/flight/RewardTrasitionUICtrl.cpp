#include "activities/flight/RewardTrasitionUICtrl.h"

#include <functional>
#include <utility>

#include "activities/flight/RewardTrasitionUI.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "presentation/windows/WindowPayload.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

// Whoever gets to a flight's completion first (its overlay, or the controller when the overlay
// never showed) runs it; every later call does nothing.
std::function<void()> RunOnce(std::function<void()> action) {
    auto slot = std::make_shared<std::function<void()>>(std::move(action));
    return [slot] {
        std::function<void()> run = std::move(*slot);
        *slot = nullptr;
        if (run) {
            run();
        }
    };
}

// Any delay above zero makes the timer wait for its next frame.
constexpr float kNextFlightDelay = 0.001f;

}  // namespace

RewardTrasitionUICtrl::~RewardTrasitionUICtrl() {
    if (s_listening == this) {
        s_listening = nullptr;
    }
}

uint32_t RewardTrasitionUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::C_OpenRewardTrasitionUI;
}

uint32_t RewardTrasitionUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::C_CloseRewardTrasitionUI;
}

void RewardTrasitionUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    const auto* info = WindowPayloadAs<RewardTrasitionInfo>(arg);
    if (info == nullptr) {
        LogUtil::LogWarning("[RewardTrasitionUICtrl]Open Without RewardTrasitionInfo");
        return;
    }
    if (m_quitting) {
        if (info->callback) {
            info->callback();
        }
        return;
    }
    m_waiting.push_back(*info);
    if (!m_playing) {
        PlayNext();
    }
}

RewardTrasitionUI* RewardTrasitionUICtrl::ui() const {
    return static_cast<RewardTrasitionUI*>(HeldUI());
}

void RewardTrasitionUICtrl::OnFlightEnded(const RewardTrasitionUI& ended) {
    if (&ended != m_current) {
        return;
    }
    m_current = nullptr;
    m_currentComplete = nullptr;
    m_playing = false;
    PlayNextLater();
}

std::shared_ptr<QuorelCore::BaseUI> RewardTrasitionUICtrl::MakeUI() {
    return CreateUI<RewardTrasitionUI>();
}

void RewardTrasitionUICtrl::AddListener() {
    listeners.Add<&RewardTrasitionUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                    UICtrlMsg::C_OpenRewardTrasitionUI, this);
    listeners.Add<&RewardTrasitionUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                     UICtrlMsg::C_CloseRewardTrasitionUI, this);
    listeners.Add<&RewardTrasitionUICtrl::OnAppQuit>(QuorelCore::AppDispatcher::Instance(),
                                                     QuorelCore::AppMsg::App_Quit, this);
    s_listening = this;
}

void RewardTrasitionUICtrl::OnDispose() {
    *m_alive = false;
    if (s_listening == this) {
        s_listening = nullptr;
    }
    if (!m_waiting.empty()) {
        LogUtil::LogWarning(QuorelCore::TextFormat::Of(
            "[RewardTrasitionUICtrl]{0} waiting flights dropped at shutdown", m_waiting.size()));
    }
    m_waiting.clear();
}

// The rewards of flights not yet landed are paid on landing: at the quit they land at once, the
// one in play first, then the waiting ones in turn.
void RewardTrasitionUICtrl::OnAppQuit(const QuorelCore::Payload& /*payload*/) {
    m_quitting = true;
    if (std::function<void()> current = std::move(m_currentComplete)) {
        current();
    }
    while (!m_waiting.empty()) {
        RewardTrasitionInfo next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.callback) {
            next.callback();
        }
    }
}

void RewardTrasitionUICtrl::PlayNext() {
    while (!m_playing && !m_waiting.empty()) {
        RewardTrasitionInfo next = std::move(m_waiting.front());
        m_waiting.pop_front();
        Play(std::move(next));
    }
}

void RewardTrasitionUICtrl::Play(RewardTrasitionInfo info) {
    info.callback = RunOnce(std::move(info.callback));
    const std::function<void()> complete = info.callback;
    m_currentComplete = complete;
    m_playing = true;
    m_current = nullptr;
    BaseUICtrl::OpenUI(QuorelCore::Payload(std::move(info)));
    RewardTrasitionUI* shown = ui();
    if (shown != nullptr && shown->IsFlying()) {
        m_current = shown;
        return;
    }
    LogUtil::LogWarning(
        "[RewardTrasitionUICtrl]The flight overlay cannot open; the flight completes "
        "without it");
    // An overlay that opened without its timeline would never close on its own.
    BaseUICtrl::CloseUI({});
    // Still playing while the action runs, so that a flight it asks for waits its turn.
    complete();
    m_playing = false;
}

void RewardTrasitionUICtrl::PlayNextLater() {
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::UnscaleGeneral();
    if (timer == nullptr) {
        PlayNext();
        return;
    }
    // On the next frame, once the screen manager has finished closing this overlay (a timer due
    // at once would run here, inside the close); unscaled, so a paused game still gets it.
    std::shared_ptr<bool> alive = m_alive;
    timer->AddTimer(kNextFlightDelay, [this, alive](QuorelCore::TimerTask&) {
        if (*alive) {
            PlayNext();
        }
    });
}

}  // namespace ProjectApp
