/*
 * Fills one list row from a CountryPhoneBean and, on a tap, sends that bean to the phone-number
 * screen. SetData stores a copy in info, from which both the drawing and the tap read.
 */
#include "net/account/CountryItemGCtrl.h"

#include <string>

#include "core/msg/UICtrlMsg.h"
#include "net/account/GetVerifyCodeUICtrl.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {

using Handler = Toolkit::EventListener::Handler;

}  // namespace

void CountryItemGCtrl::InitUI() {
    GCtrl::InitUI();
    if (ui != nullptr) {
        // A reused row keeps one handler.
        ui->OnClick().Remove(Handler::Of<&CountryItemGCtrl::OnTap>(this));
        ui->OnClick().Add(Handler::Of<&CountryItemGCtrl::OnTap>(this));
    }
}

// A payload of another type leaves info unchanged. The base call comes last, so whatever it does
// already sees the new country.
void CountryItemGCtrl::SetData(const QuorelCore::Payload& data) {
    if (const auto* bean = std::any_cast<CountryPhoneBean>(&data)) {
        info = *bean;
    }
    GCtrl::SetData(data);
}

void CountryItemGCtrl::OnFreshView() {
    if (ui == nullptr) {
        return;
    }
    if (ui->text != nullptr) {
        // For example, "86" and "China" give "China(+86)".
        ui->text->SetText(info.countryFullName + "(+" + info.countryNum + ")");
    }
    if (ui->gld_flag != nullptr) {
        ui->gld_flag->SetUrl(GetVerifyCodeUICtrl::FlagUrl(info.countryShortName));
    }
}

void CountryItemGCtrl::OnClickItem() {
    // The refresh goes first, so info is read before the close message starts to take the list
    // down.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GetVerifyCodeUI_Refresh, info);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CountryListDialogUI_Close);
}

void CountryItemGCtrl::OnTap(Toolkit::EventContext& /*context*/) {
    OnClickItem();
}

}  // namespace ProjectApp
