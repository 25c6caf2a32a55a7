/*
 * Fills one card picture: SetData stores the card, and OnFreshView writes its face value and picks
 * the provider's page. The gift switch, icon and count setters need no card, so a caller can use
 * them on their own. Parts missing from the component are skipped without an error.
 */
#include "money/screens/CardImgGCtrl.h"

#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

void CardImgGCtrl::SetData(const QuorelCore::Payload& data) {
    mData = data;
    // The pointer form of any_cast gives null for another type instead of throwing, and mInfo is
    // then emptied.
    const auto* card = std::any_cast<DiamondCardData>(&data);
    mInfo = card != nullptr ? std::optional<DiamondCardData>(*card) : std::nullopt;
    OnFreshView();
}

void CardImgGCtrl::OnFreshView() {
    // Clearing the card does not wipe the picture: the last text and page stay.
    if (!mInfo) {
        return;
    }
    SetCashNumber(CashText(*mInfo));
    SetControllerStatus();
}

std::string CardImgGCtrl::CashText(const DiamondCardData& card) {
    return card.currency + QuorelCore::TextFormat::DoubleText(card.amount);
}

void CardImgGCtrl::SetCashNumber(const std::string& text) {
    if (ui != nullptr && ui->text_cashNumber != nullptr) {
        ui->text_cashNumber->SetText(text);
    }
}

// The store's page is named after the provider; an unknown one keeps the page it had.
void CardImgGCtrl::SetControllerStatus() {
    // Checked again because this can be called without OnFreshView.
    if (!mInfo || ui == nullptr || ui->cont_showStatus == nullptr) {
        return;
    }
    const int page = ui->cont_showStatus->IndexOfPageName(mInfo->provider);
    if (page < 0) {
        LogUtil::LogWarning("[CardImgGCtrl]No picture for the provider " + mInfo->provider);
        return;
    }
    ui->cont_showStatus->SetSelectedIndex(page);
}

void CardImgGCtrl::SetGiftStatus(bool giftOn) {
    if (ui != nullptr && ui->cont_gift != nullptr) {
        ui->cont_gift->SetSelectedIndex(giftOn ? UI::MM502_redeem::com_cardImg::giftOn
                                               : UI::MM502_redeem::com_cardImg::giftOff);
    }
}

void CardImgGCtrl::SetGiftOffUrl(const std::string& url) {
    if (ui != nullptr && ui->gld_giftOff != nullptr) {
        ui->gld_giftOff->SetUrl(url);
    }
}

// Takes finished text; no formatting is added here.
void CardImgGCtrl::SetPropCount(const std::string& text) {
    if (ui != nullptr && ui->text_propCount != nullptr) {
        ui->text_propCount->SetText(text);
    }
}

}  // namespace ProjectApp
