/*
 * Runs the phone screen of one order and schedules a redraw of the order list after it closes.
 * Open and close messages reach OpenUI, inherited from PaypleOrderUICtrl, and CloseUI here.
 * Closing arms a one-shot timer whose task dispatches Module_UpdatePPK, the message that also
 * makes an open screen of this controller handle its order's answer. The handle of that task,
 * m_redraw, is the state shared by closing, disposal and the timer callback.
 */
#include "money/screens/PaypleInputEmailUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "money/screens/PaypleInputEmailUI.h"

namespace ProjectApp {

namespace {

constexpr float RedrawDelay = 0.5f;

}  // namespace

PaypleInputEmailUI* PaypleInputEmailUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypleInputEmailUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypleInputEmailUICtrl::MakeUI() {
    return CreateUI<PaypleInputEmailUI>();
}

void PaypleInputEmailUICtrl::AddListener() {
    listeners.Add<&PaypleInputEmailUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                     UICtrlMsg::PaypleInputEmailUI_Open, this);
    listeners.Add<&PaypleInputEmailUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                      UICtrlMsg::PaypleInputEmailUI_Close, this);
    listeners.Add<&PaypleInputEmailUICtrl::OnUpdatePPK>(ctrlDispatcher, CtrlMsg::Module_UpdatePPK,
                                                        this);
}

// The pending task captures this controller, so it must be removed before the controller goes
// away. CloseUI also calls this to drop an earlier task.
void PaypleInputEmailUICtrl::OnDispose() {
    if (m_redraw) {
        if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
            timer->RemoveTimer(m_redraw);
        }
        m_redraw.reset();
    }
}

void PaypleInputEmailUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    // A repeated close stops here and does not start the delay again.
    if (ui() == nullptr) {
        return;
    }
    BaseUICtrl::CloseUI(arg);
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (timer == nullptr) {
        return;
    }
    OnDispose();
    m_redraw = timer->AddTimer(RedrawDelay, [this](QuorelCore::TimerTask&) {
        // The handle is dropped first, so a later OnDispose does not try to remove a task that has
        // already fired.
        m_redraw.reset();
        ctrlDispatcher->Dispatch(CtrlMsg::Module_UpdatePPK);
    });
}

void PaypleInputEmailUICtrl::OnUpdatePPK(const QuorelCore::Payload& /*arg*/) {
    if (PaypleInputEmailUI* screen = ui()) {
        screen->OnOrderAnswered();
    }
}

}  // namespace ProjectApp
