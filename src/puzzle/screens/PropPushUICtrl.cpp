/*
 * Opens the free-prop window for an offer carried in a payload, and answers the offer with a
 * refusal when it gets no window. OpenUI checks the payload, turns down a second offer and parks
 * the accepted one in mOpening while the base class opens the window. A failure reported meanwhile
 * reaches OnOpenUIFailed, which hands the parked offer to Refuse.
 */
#include "puzzle/screens/PropPushUICtrl.h"

#include <any>
#include <functional>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/screens/PropPushUI.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

PropPushUI* PropPushUICtrl::ui() const {
    auto* window = static_cast<PropPushUI*>(HeldUI());
    return window != nullptr && window->isOpen && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PropPushUICtrl::MakeUI() {
    return CreateUI<PropPushUI>();
}

void PropPushUICtrl::AddListener() {
    using Self = PropPushUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PropPushUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::PropPushUI_Close, this);
}

void PropPushUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // The pointer form of any_cast yields null for a payload of another type instead of throwing.
    const auto* data = std::any_cast<std::shared_ptr<PropPushData>>(&arg);
    if (data == nullptr || *data == nullptr) {
        LogUtil::LogWarning("[PropPushUICtrl]Open without PropPushData; refused");
        return;
    }
    if (m_ui != nullptr && !m_ui->isClose) {
        // One offer window at a time: the one that cannot open is answered as refused, so the
        // level flow that waits on it goes on.
        Refuse(*data);
        return;
    }
    // Parked before the base call because OnOpenUIFailed gets no argument and can find the offer
    // only here.
    mOpening = *data;
    BaseUICtrl::OpenUI(arg);
    mOpening = nullptr;
}

void PropPushUICtrl::OnOpenUIFailed() {
    BaseUICtrl::OnOpenUIFailed();
    if (std::shared_ptr<PropPushData> offer = std::move(mOpening)) {
        Refuse(offer);
    }
}

void PropPushUICtrl::Refuse(const std::shared_ptr<PropPushData>& offer) {
    if (offer->cb) {
        // Moved out and cleared before the call, so a second refusal from inside the callback
        // finds nothing to run.
        std::function<void(bool)> cb = std::move(offer->cb);
        offer->cb = nullptr;
        cb(false);
    }
}

}  // namespace ProjectApp
