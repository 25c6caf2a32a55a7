/*
 * Writes one gift record into a wallet row: its date, its card text and the page for its status.
 * Missing child fields are skipped one by one.
 */
#include "money/screens/GiftWalletItemGCtrl.h"

#include "core/time/DateTimeMgr.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

using Row = UI::MM502_redeem::com_giftWalletIten;

void GiftWalletItemGCtrl::SetGiftWalletInfo(const Protocol::GiftRecordData& record) {
    if (ui == nullptr) {
        return;
    }
    if (ui->text_time != nullptr) {
        ui->text_time->SetText(QuorelCore::DateTimeMgr::DateTimeToYYYYMMDD(
            QuorelCore::DateTimeMgr::GetDateTime(record.time)));
    }
    if (ui->text_gift != nullptr) {
        ui->text_gift->SetText(GiftText(record));
    }
    SetStatus(record.status);
}

std::string GiftWalletItemGCtrl::GiftText(const Protocol::GiftRecordData& record) {
    // An absent part becomes empty but its space stays: no provider, type "eGift" and 10 in "USD"
    // give " eGift USD10".
    return record.provider.value_or("") + " " + record.type.value_or("") + " " +
           record.currency.value_or("") + QuorelCore::TextFormat::DoubleText(record.amount);
}

int GiftWalletItemGCtrl::PageOf(int32_t status) {
    // As input, -1 is a real status with its own page; as a result, -1 means no page. SetStatus
    // must therefore test the returned page, not the status.
    switch (status) {
        case -2:
            return Row::failed;
        case -1:
            return Row::vioaltion;
        case 0:
            return Row::processing;
        case 1:
            return Row::succeed;
        case 2:
            return Row::pending;
        default:
            return -1;
    }
}

void GiftWalletItemGCtrl::SetStatus(int32_t status) {
    const int page = PageOf(status);
    if (page >= 0 && ui != nullptr && ui->cont_showStatus != nullptr) {
        ui->cont_showStatus->SetSelectedIndex(page);
    }
}

}  // namespace ProjectApp
