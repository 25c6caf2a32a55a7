/*
 * Shows the help page and lets its OK button close it. The button goes through
 * HelpUICtrl::CloseUI, which also records the tutorial as seen and releases a waiting level-flow
 * step, so closing the window by another path would skip both.
 */
#include "puzzle/screens/HelpUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "puzzle/screens/HelpUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G007_help/com_help.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

HelpUI::HelpUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<HelpUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void HelpUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G007_help";
    info.assetName = "com_help";
    info.layerType = QuorelCore::UILayerType::Top;
    // These four settings make it a popup like the get-prop window, with a mask and with opening
    // and closing animations.
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void HelpUI::OnBind() {
    ui = dynamic_cast<UI::G007_help::com_help*>(baseUI);
    // Stops at once on a wrong component, as the button setup below uses ui unchecked.
    if (ui == nullptr) {
        throw std::runtime_error("[HelpUI]The bound component is not a com_help");
    }
    ui->btn_ok->SetIcon("");
    ui->btn_ok->SetTitle(PuzzleScreenUtil::Translate("OK"));
    ui->btn_ok->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
            if (ctrl != nullptr) {
                ctrl->CloseUI({});
            }
        }));
}

}  // namespace ProjectApp
