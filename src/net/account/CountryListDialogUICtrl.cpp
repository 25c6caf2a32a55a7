/*
 * Binds the open and close messages of the country list to its controller and supplies its screen.
 */
#include "net/account/CountryListDialogUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "net/NetModuleFactories.h"
#include "net/account/CountryListDialogUI.h"

namespace ProjectApp {

// Null also when the held screen is of another type.
CountryListDialogUI* CountryListDialogUICtrl::ui() const {
    return dynamic_cast<CountryListDialogUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> CountryListDialogUICtrl::MakeUI() {
    return CreateUI<CountryListDialogUI>();
}

// The flag on the phone-number screen sends the open message, and a tapped row sends the close
// message after its refresh.
void CountryListDialogUICtrl::AddListener() {
    listeners.Add<&CountryListDialogUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                      UICtrlMsg::CountryListDialogUI_Open, this);
    listeners.Add<&CountryListDialogUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                       UICtrlMsg::CountryListDialogUI_Close, this);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeCountryListDialogUICtrl() {
    return std::make_unique<CountryListDialogUICtrl>();
}

}  // namespace ProjectApp
