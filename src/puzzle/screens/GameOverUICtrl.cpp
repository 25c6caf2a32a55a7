/*
 * Opens one game-over window at a time on GameOverUI_Open and requests the interstitial just
 * before the base class opens it. Closing is left to the base class.
 */
#include "puzzle/screens/GameOverUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "native/ChannelMgr.h"
#include "puzzle/screens/GameOverUI.h"

namespace ProjectApp {

GameOverUI* GameOverUICtrl::ui() const {
    auto* window = static_cast<GameOverUI*>(HeldUI());
    return window != nullptr && window->isOpen && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> GameOverUICtrl::MakeUI() {
    return CreateUI<GameOverUI>();
}

void GameOverUICtrl::AddListener() {
    using Self = GameOverUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::GameOverUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::GameOverUI_Close, this);
}

void GameOverUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // This test must stay ahead of the ad: a repeated open message would otherwise request another
    // interstitial for a window that is already up.
    if (m_ui != nullptr && !m_ui->isClose) {
        return;
    }
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->ShowMMGameBackInterstitialAd(nullptr);
    }
    BaseUICtrl::OpenUI(arg);
}

}  // namespace ProjectApp
