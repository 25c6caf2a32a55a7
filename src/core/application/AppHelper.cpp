#include "core/application/AppHelper.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "net/UpdateUIData.h"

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

}  // namespace QuorelCore
