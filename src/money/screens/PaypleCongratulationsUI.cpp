#include "money/screens/PaypleCongratulationsUI.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include "data/player/PreferencesRecords.h"
#include "money/binders/MM512_PaypleRedeem/com_congratulations.h"
#include "money/model/MMCtrl.h"
#include "money/screens/PaypleCongratulationsUICtrl.h"
#include "money/screens/PaypleRedeemUI.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

PaypleCongratulationsUI::PaypleCongratulationsUI(QuorelCore::BaseUICtrl& uiCtrl)
    : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PaypleCongratulationsUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void PaypleCongratulationsUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM512_PaypleRedeem";
    info.assetName = "com_congratulations";
    info.layerType = QuorelCore::UILayerType::Tips;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
    info.isTickUpdate = true;
}

void PaypleCongratulationsUI::OnBind() {
    ui = dynamic_cast<UI::MM512_PaypleRedeem::com_congratulations*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error(
            "[PaypleCongratulationsUI]The bound component is not a com_congratulations");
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

void PaypleCongratulationsUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    const Data::PaypalRedeemData* order = ctrl != nullptr ? ctrl->redeemData() : nullptr;
    if (order == nullptr || ui->redeemValue == nullptr) {
        return;
    }
    ui->redeemValue->SetText(MMCtrl::GetString(order->reward));
    if (ui->infoRedeem != nullptr) {
        std::string text = PaypleRedeemUI::Lang("You Can get [color=#FF0000]Rp{0}[/color]");
        if (const auto at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, ui->redeemValue->Text());
        }
        ui->infoRedeem->SetText(text);
    }
}

void PaypleCongratulationsUI::UpdateTimer() {
    const Data::PaypalRedeemData* order = ctrl != nullptr ? ctrl->redeemData() : nullptr;
    const std::vector<Data::PaypalRedeemData>* orders = PaypleRedeemUI::Orders();
    if (order == nullptr || orders == nullptr || ui == nullptr || order->id < 1 ||
        static_cast<size_t>(order->id) > orders->size()) {
        return;
    }
    const Data::PaypalRedeemData& entry = (*orders)[static_cast<size_t>(order->id - 1)];
    if (ui->timeValue != nullptr && ui->timeValue->Text() != entry.timeText) {
        ui->timeValue->SetText(entry.timeText);
    }
    if (ui->isFinishTask != nullptr) {
        ui->isFinishTask->SetSelectedIndex(order->finishTask == MMCtrl::StateSending
                                               ? UI::MM512_PaypleRedeem::com_congratulations::yes
                                               : UI::MM512_PaypleRedeem::com_congratulations::no);
    }
}

}  // namespace ProjectApp
