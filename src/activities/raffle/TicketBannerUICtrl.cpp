/*
 * Owns the open banners in a list and tells them apart by address. Opening appends a new one;
 * closing takes the named one out and shuts it.
 */
#include "activities/raffle/TicketBannerUICtrl.h"

#include <algorithm>

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/TicketBannerUI.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"

namespace ProjectApp {

std::shared_ptr<QuorelCore::BaseUI> TicketBannerUICtrl::MakeUI() {
    return CreateUI<TicketBannerUI>();
}

void TicketBannerUICtrl::AddListener() {
    listeners.Add<&TicketBannerUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::TicketBannerUI_Open,
                                                 this);
    listeners.Add<&TicketBannerUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::TicketBannerUI_Close,
                                                  this);
}

void TicketBannerUICtrl::OnDispose() {
    uis.clear();
}

void TicketBannerUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    std::shared_ptr<QuorelCore::BaseUI> banner = MakeUI();
    // Listed before Open, because a banner without an animation asks to be closed from inside that
    // call, and CloseUI finds it only in the list.
    uis.push_back(banner);
    banner->Open(arg);
}

void TicketBannerUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    TicketBannerUI* const* named = std::any_cast<TicketBannerUI*>(&arg);
    if (named == nullptr || *named == nullptr) {
        return;
    }
    // The named pointer is compared, not read, so a repeated request for a banner already removed
    // simply finds nothing.
    const auto found = std::find_if(uis.begin(), uis.end(), [named](const auto& held) {
        return held.get() == static_cast<QuorelCore::BaseUI*>(*named);
    });
    if (found == uis.end()) {
        return;
    }
    // This copy keeps the banner alive once the list lets go of it, so Close still has an object
    // to run on.
    std::shared_ptr<QuorelCore::BaseUI> banner = *found;
    uis.erase(found);
    banner->Close();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeTicketBannerUICtrl() {
    return std::make_unique<TicketBannerUICtrl>();
}

}  // namespace ProjectApp
