#pragma once

#include <optional>
#include <string>

#include "money/binders/MM502_redeem/com_cardImg.h"
#include "money/roads/DiamondCardData.h"
#include "presentation/screens/GCtrl.h"

namespace ProjectApp {

// A card's picture: the store's page with the face value, or, in the prop shop, the offer's
// icon and count. It serves the shop tiles, the account screen and the prop shop.
class CardImgGCtrl : public QuorelCore::GCtrl<UI::MM502_redeem::com_cardImg> {
  public:
    explicit CardImgGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    std::optional<DiamondCardData> mInfo;

    // Anything but a DiamondCardData clears the card.
    void SetData(const QuorelCore::Payload& data) override;
    void OnFreshView() override;
    void SetCashNumber(const std::string& text);
    void SetControllerStatus();
    void SetGiftStatus(bool giftOn);
    void SetGiftOffUrl(const std::string& url);
    void SetPropCount(const std::string& text);

    // The face value as the card shows it: the currency followed by the amount (USD12.5).
    static std::string CashText(const DiamondCardData& card);
};

}  // namespace ProjectApp
