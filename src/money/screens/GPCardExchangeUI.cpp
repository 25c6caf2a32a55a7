/*
 * Shows the collected card total with a button that closes the screen. Opening wires the button to
 * the controller's CloseUI and reads the total from GPCardExchangeModel. A missing button, text
 * field or model skips its own step and leaves the rest working.
 */
#include "money/screens/GPCardExchangeUI.h"

#include <string>

#include "core/module/ModuleMgr.h"
#include "money/roads/GPCardExchangeModel.h"
#include "money/screens/GPCardExchangeUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

GPCardExchangeUI::GPCardExchangeUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GPCardExchangeUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void GPCardExchangeUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS611_googleplayCard";
    info.assetName = "com_gpCardExchange";
    info.layerType = QuorelCore::UILayerType::Normal;
    info.isNeedOpenAnim = true;
}

void GPCardExchangeUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (btn_close != nullptr) {
        // Old handlers are dropped first, so opening again does not stack a second close on the
        // button.
        btn_close->OnClick().Clear();
        btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
    // Fetched on opening, not kept, so the text shows the total of that moment: 12.5 reads "Rp
    // 12.50".
    const auto* model = dynamic_cast<const GPCardExchangeModel*>(
        QuorelCore::ModuleMgr::Instance()->GetModel("GPCardExchangeModel"));
    if (text_value != nullptr && model != nullptr) {
        text_value->SetText("Rp " +
                            QuorelCore::TextFormat::Of("{0:F2}", model->TotalGooglePlayCard()));
    }
}

}  // namespace ProjectApp
