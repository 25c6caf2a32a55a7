/*
 * Runs a shop tile and guards its price button. SetData keeps the card and passes the same payload
 * to the inner picture, then OnFreshView writes price and title. A tap goes to CashRedeemEvent,
 * which compares the balance with the price and hands the card to redeemEevent; no coins are taken
 * here.
 */
#include "money/screens/CashCardGCtrl.h"

#include <string>

#include "data/state/PreferencesMgr.h"
#include "money/model/MMGlobal.h"
#include "money/screens/CardImgGCtrl.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

CashCardGCtrl::CashCardGCtrl(Toolkit::Object* component) : GCtrl(component) {
    cardImgGCtrl = QuorelCore::GCtrl<UI::MM502_redeem::com_cardImg>::Create<CardImgGCtrl>(
        ui != nullptr ? ui->com_img : nullptr);
}

// Defined here, where CardImgGCtrl is a complete type, as deleting through the unique_ptr
// requires.
CashCardGCtrl::~CashCardGCtrl() = default;

void CashCardGCtrl::InitUI() {
    GCtrl::InitUI();
    if (ui != nullptr && ui->btn_card != nullptr) {
        // The handler reads mInfo at the tap, so a tile given new data sells the new card.
        ui->btn_card->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this](Toolkit::EventContext&) { CashRedeemEvent(); }));
    }
}

void CashCardGCtrl::SetData(const QuorelCore::Payload& data) {
    mData = data;
    const auto* card = std::any_cast<DiamondCardData>(&data);
    mInfo = card != nullptr ? std::optional<DiamondCardData>(*card) : std::nullopt;
    cardImgGCtrl->SetData(data);
    OnFreshView();
}

void CashCardGCtrl::OnFreshView() {
    if (!mInfo || ui == nullptr) {
        return;
    }
    if (ui->btn_card != nullptr && ui->btn_card->text_diamondNumber != nullptr) {
        ui->btn_card->text_diamondNumber->SetText(std::to_string(mInfo->credit));
    }
    if (ui->text_title != nullptr) {
        ui->text_title->SetText(mInfo->provider);
    }
    SetControllerStatus();
}

void CashCardGCtrl::SetGiftStatus(bool giftOn) {
    cardImgGCtrl->SetGiftStatus(giftOn);
}

void CashCardGCtrl::SetControllerStatus() {
    cardImgGCtrl->OnFreshView();
}

// A balance equal to the price passes.
void CashCardGCtrl::CashRedeemEvent() {
    if (!mInfo) {
        return;
    }
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Without preferences the balance counts as 0, so a card with a positive price is refused.
    const int32_t balance = prefs != nullptr ? prefs->credit : 0;
    // At a price of 500, a balance of 499 gets the toast and 500 goes on.
    if (balance < mInfo->credit) {
        MMGlobal::ShowToast(NotEnoughCoins);
        return;
    }
    // Calling an empty std::function would throw.
    if (redeemEevent) {
        redeemEevent(*mInfo);
    }
}

}  // namespace ProjectApp
