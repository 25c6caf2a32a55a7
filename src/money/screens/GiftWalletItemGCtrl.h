#pragma once

#include <cstdint>
#include <string>

#include "money/binders/MM502_redeem/com_giftWalletIten.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "presentation/screens/GCtrl.h"

namespace ProjectApp {

// One wallet row: the redeem date, the card and the state page.
class GiftWalletItemGCtrl : public QuorelCore::GCtrl<UI::MM502_redeem::com_giftWalletIten> {
  public:
    explicit GiftWalletItemGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    void SetGiftWalletInfo(const Protocol::GiftRecordData& record);
    // A status outside -2 to 2 keeps the page the row shows.
    void SetStatus(int32_t status);

    // "provider type currencyamount" (Amazon eGift USD10).
    static std::string GiftText(const Protocol::GiftRecordData& record);
    // The page of a status; -1 for none.
    static int PageOf(int32_t status);
};

}  // namespace ProjectApp
