#include "money/screens/VideoByRedeemUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/VideoByRedeemUI.h"

namespace ProjectApp {

VideoByRedeemUI* VideoByRedeemUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<VideoByRedeemUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> VideoByRedeemUICtrl::MakeUI() {
    return CreateUI<VideoByRedeemUI>();
}

void VideoByRedeemUICtrl::AddListener() {
    listeners.Add<&VideoByRedeemUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::VideoByRedeemUI_Open,
                                                  this);
    listeners.Add<&VideoByRedeemUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                   UICtrlMsg::VideoByRedeemUI_Close, this);
}

void VideoByRedeemUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        return;
    }
    m_ui = MakeUI();
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void VideoByRedeemUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

}  // namespace ProjectApp
