/*
 * Ties a page's announcements and banner wish to Start and OnDestroy. A derived page that
 * overrides either has to call the base version, or its push and pop no longer pair up.
 */
#include "presentation/screens/pages/BasePage.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"

namespace QuorelCore {

namespace {

void Announce(uint32_t id) {
    if (UICtrlDispatcher* bus = UICtrlDispatcher::Instance(); bus != nullptr) {
        bus->Dispatch(id);
    }
}

}  // namespace

void BasePage::PushBannerAdStatusPage() {
    bottomBannerAdShowStatuses.push_back(isShowBannerAd);
}

void BasePage::PopBannerAdStatusPage() {
    if (!bottomBannerAdShowStatuses.empty()) {
        bottomBannerAdShowStatuses.pop_back();
    }
}

void BasePage::Start() {
    Announce(ProjectApp::UICtrlMsg::UpdateUI_ShowOneMmPage);
    PushBannerAdStatusPage();
}

void BasePage::OnDestroy() {
    Announce(ProjectApp::UICtrlMsg::UpdateUI_closeOneMmPage);
    if (m_pageCloseAction) {
        // A copy: the action may drop this page's callback.
        CloseAction action = m_pageCloseAction;
        action();
    }
    // Popped last, so the stack is still unchanged while the close action runs.
    PopBannerAdStatusPage();
}

}  // namespace QuorelCore
