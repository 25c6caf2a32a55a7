/*
 * Turns update and reconnect requests into messages for the screen controllers, so callers need
 * not know the screens. The two update prompts differ in payload: the optional one also carries
 * the action to run on dismissal.
 */
#include "core/application/AppHelper.h"

#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "net/LoginCtrl.h"
#include "net/account/UpdateUIData.h"
#include "net/WSNetMgr.h"

namespace QuorelCore {

using ProjectApp::UICtrlMsg;

void AppHelper::ShowNeedUpdateUI(const ProjectApp::Protocol::Update& update,
                                 std::function<void()> cancelFunc) {
    const Payload payload = ProjectApp::UpdateUIData{update, std::move(cancelFunc)};
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::UpdateUI_ShowNeed, payload);
}

void AppHelper::ShowMustUpdateUI(const ProjectApp::Protocol::Update& update) {
    const Payload payload = update;
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::UpdateUI_ShowMust, payload);
}

void AppHelper::ShowReconnectUI() {
    // Set before the login test, so the notice is allowed again even for a logged-in player.
    AppGlobal::IsShowDisconnectionTips = true;
    if (AppGlobal::IsLoginSucceed()) {
        return;
    }
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::ReconnectUI_Open);
    if (WSNetMgr::Instance()->isConnected) {
        return;
    }
    ProjectApp::LoginCtrl* login = ProjectApp::LoginCtrl::Instance();
    // Skipping the login here does not skip the waiting screen below.
    if (login != nullptr && !login->isDelayLogining) {
        login->ConnectLogin();
    }
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MumWaitUI_Open);
}

}  // namespace QuorelCore
