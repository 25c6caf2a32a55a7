/*
 * Shows one ticket amount and closes itself. OnOpen writes the number and plays the appearance;
 * when that ends, the callback hands the banner's own pointer to the controller, which takes it
 * off its list and closes it.
 */
#include "activities/raffle/TicketBannerUI.h"

#include <memory>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/binders/C504_raffle/com_getTicketBanner.h"
#include "activities/binders/C504_raffle/com_getTicketBannerAnim.h"
#include "activities/raffle/TicketBannerUICtrl.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace ProjectApp {

TicketBannerUI::TicketBannerUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<TicketBannerUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void TicketBannerUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.assetName = "com_getTicketBannerAnim";
    info.layerType = QuorelCore::UILayerType::Highest;
}

void TicketBannerUI::OnBind() {
    ui = dynamic_cast<UI::C504_raffle::com_getTicketBannerAnim*>(baseUI);
}

void TicketBannerUI::OnOpen(const QuorelCore::Payload& arg) {
    // Gives null unless the payload holds exactly an int32_t; the banner then shows 0.
    const int32_t* tickets = std::any_cast<int32_t>(&arg);
    if (ui != nullptr && ui->com_getTicket != nullptr &&
        ui->com_getTicket->text_number != nullptr) {
        ui->com_getTicket->text_number->SetText(std::to_string(tickets != nullptr ? *tickets : 0));
    }
    // Weak, so the animation's callback does not keep the banner alive. If the banner has gone by
    // then, lock gives null and nothing is closed.
    std::weak_ptr<QuorelCore::BaseUI> self = weak_from_this();
    const auto closeSelf = [self] {
        std::shared_ptr<QuorelCore::BaseUI> banner = self.lock();
        auto* shown = static_cast<TicketBannerUI*>(banner.get());
        if (shown != nullptr && shown->ctrl != nullptr) {
            shown->ctrl->CloseUI(QuorelCore::Payload(shown));
        }
    };
    // With no animation there is no end to wait for, so the banner is closed at once.
    if (ui == nullptr || ui->tra_appear == nullptr) {
        closeSelf();
        return;
    }
    ui->tra_appear->Play(closeSelf);
}

std::unique_ptr<QuorelCore::BaseUI> MakeTicketBannerUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<TicketBannerUI>(uiCtrl);
}

}  // namespace ProjectApp
