/*
 * Shows the chosen card and gives the controller the two typed entries. InitUICom prepares the
 * card's sub-controller and the buttons before the screen opens, and SetCashRedeemInfo then fills
 * in the data, so that order must hold. Taps are handed to the controller, which reads the entries
 * back through Email and RetypeEmail.
 */
#include "money/screens/RedeemLoginUI.h"

#include <functional>

#include "money/binders/MM502_redeem/com_coin.h"
#include "money/binders/MM502_redeem/com_login.h"
#include "money/screens/CardImgGCtrl.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "native/common/CommonGlobal.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace ProjectApp {
namespace {

void OnClick(Toolkit::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

}  // namespace

RedeemLoginUI::RedeemLoginUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RedeemLoginUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

RedeemLoginUI::~RedeemLoginUI() = default;

void RedeemLoginUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM502_redeem";
    info.assetName = "com_login";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
}

void RedeemLoginUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    InitUICom();
}

void RedeemLoginUI::InitUICom() {
    // SetCashRedeemInfo uses cardCtrl without a null test, so it has to be created here, before
    // OnOpen. The com_card child must already be fetched by then.
    cardCtrl = QuorelCore::GCtrl<UI::MM502_redeem::com_cardImg>::Create<CardImgGCtrl>(com_card);
    cardCtrl->SetGiftStatus(CommonGlobal::Instance()->GiftSwitch());
    OnClick(btn_redeem, [this] {
        if (ctrl != nullptr) {
            ctrl->EmailLogin();
        }
    });
    if (ui != nullptr) {
        OnClick(ui->btn_close, [this] {
            if (ctrl != nullptr) {
                ctrl->CloseUI({});
            }
        });
    }
    // The sign-in buttons are never cached by the working form and stay without a handler.
    if (btn_redeem != nullptr) {
        btn_redeem->SetOpaque(true);
    }
}

void RedeemLoginUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    SetCashRedeemInfo();
}

// The data comes from the controller's held card and not from the open payload. Without a held
// card the screen keeps what it shows.
void RedeemLoginUI::SetCashRedeemInfo() {
    if (ctrl == nullptr || !ctrl->diamondCard) {
        return;
    }
    const DiamondCardData& card = *ctrl->diamondCard;
    // The payload holds a DiamondCardData by value, so it stays valid if the controller resets its
    // card.
    cardCtrl->SetData(QuorelCore::Payload(card));
    if (ui == nullptr) {
        return;
    }
    if (ui->text_title != nullptr) {
        ui->text_title->SetText(card.provider);
    }
    if (ui->com_coin != nullptr && ui->com_coin->text_coin != nullptr) {
        ui->com_coin->text_coin->SetText(std::to_string(card.credit));
    }
}

// An entry that is not cached reads as empty, which EntryFault reports as a blank phone.
std::string RedeemLoginUI::Email() const {
    return textp_email != nullptr ? textp_email->Text() : std::string();
}

std::string RedeemLoginUI::RetypeEmail() const {
    return textp_retype != nullptr ? textp_retype->Text() : std::string();
}

void RedeemLoginUI::EnableRedeemBtn(bool enable) {
    if (btn_redeem != nullptr) {
        btn_redeem->SetOpaque(enable);
    }
}

}  // namespace ProjectApp
