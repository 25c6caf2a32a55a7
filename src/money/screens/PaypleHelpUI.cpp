#include "money/screens/PaypleHelpUI.h"

#include <functional>
#include <stdexcept>

#include "money/binders/MM512_PaypleRedeem/com_help.h"
#include "money/screens/PaypleHelpUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

PaypleHelpUI::PaypleHelpUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PaypleHelpUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void PaypleHelpUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM512_PaypleRedeem";
    info.assetName = "com_help";
    info.layerType = QuorelCore::UILayerType::Tips;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

void PaypleHelpUI::OnBind() {
    ui = dynamic_cast<UI::MM512_PaypleRedeem::com_help*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[PaypleHelpUI]The bound component is not a com_help");
    }
    if (ui->btn_close != nullptr) {
        ui->btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
}

void PaypleHelpUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    if (ui->Ios != nullptr) {
        ui->Ios->SetSelectedIndex(UI::MM512_PaypleRedeem::com_help::no);
    }
}

}  // namespace ProjectApp
