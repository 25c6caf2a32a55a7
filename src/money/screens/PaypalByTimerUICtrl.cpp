/*
 * Opens and closes the timed-cash screen on its messages and keeps one delayed task that shows the
 * balance again after opening. That task captures the controller, so closing, reopening and
 * disposing each stop it through StopRefresh. Account changes reach an open screen through
 * OnUpdateState.
 */
#include "money/screens/PaypalByTimerUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "money/screens/PaypalByTimerUI.h"
#include "presentation/screens/pages/MmCanvas.h"

namespace ProjectApp {

// Returns null for a held screen already marked closed, which the delayed task and OnUpdateState
// rely on to leave it alone.
PaypalByTimerUI* PaypalByTimerUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypalByTimerUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypalByTimerUICtrl::MakeUI() {
    return CreateUI<PaypalByTimerUI>();
}

void PaypalByTimerUICtrl::AddListener() {
    listeners.Add<&PaypalByTimerUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PaypalByTimerUI_Open,
                                                  this);
    listeners.Add<&PaypalByTimerUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                   UICtrlMsg::PaypalByTimerUI_Close, this);
    listeners.Add<&PaypalByTimerUICtrl::OnUpdateState>(uiCtrlDispatcher,
                                                       UICtrlMsg::PaypalinputUpdateState, this);
}

void PaypalByTimerUICtrl::OnDispose() {
    // A task still pending would otherwise call into a controller that is being taken down.
    StopRefresh();
}

void PaypalByTimerUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        return;
    }
    m_ui = MakeUI();
    // The local copy keeps the screen alive through Open even if m_ui is released during the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
    if (QuorelCore::MmCanvas* canvas = QuorelCore::MmCanvas::Instance()) {
        canvas->PlayPPKEffect(true);
    }
    // The balance may still be counting up when the screen opens; show it again a moment later.
    StopRefresh();
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
        m_refresh = timer->AddTimer(RefreshDelaySeconds, [this](QuorelCore::TimerTask&) {
            // Drops the handle of the task that has just fired, so a later StopRefresh does not
            // dispose it again. The screen is looked up afresh because it may have closed since
            // the task was set.
            m_refresh.reset();
            if (PaypalByTimerUI* screen = ui()) {
                screen->UpdatePPKValue();
            }
        });
    }
}

void PaypalByTimerUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    StopRefresh();
    // Empties m_ui before Close runs, while the local holds the screen until Close has returned.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

void PaypalByTimerUICtrl::OnUpdateState(const QuorelCore::Payload& /*arg*/) {
    if (PaypalByTimerUI* screen = ui()) {
        screen->UpdateState();
    }
}

void PaypalByTimerUICtrl::StopRefresh() {
    // Resetting after Dispose makes repeated calls harmless, as when CloseUI is followed by
    // OnDispose.
    if (m_refresh) {
        m_refresh->Dispose();
        m_refresh.reset();
    }
}

}  // namespace ProjectApp
