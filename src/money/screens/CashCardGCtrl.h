#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "money/binders/MM502_redeem/com_card.h"
#include "money/roads/DiamondCardData.h"
#include "presentation/screens/GCtrl.h"

namespace ProjectApp {

class CardImgGCtrl;

// One shop tile: the card's picture, its title and its price button. A tap buys only when the
// coin balance covers the price; otherwise it shows "Not enough coins".
class CashCardGCtrl : public QuorelCore::GCtrl<UI::MM502_redeem::com_card> {
  public:
    static constexpr const char* NotEnoughCoins = "Not enough coins";

    explicit CashCardGCtrl(Toolkit::Object* component);
    ~CashCardGCtrl() override;

    std::optional<DiamondCardData> mInfo;
    std::unique_ptr<CardImgGCtrl> cardImgGCtrl;
    // Runs with the card when a tap passes the coin check.
    std::function<void(const DiamondCardData&)> redeemEevent;

    // Anything but a DiamondCardData clears the card (and changes nothing on screen).
    void SetData(const QuorelCore::Payload& data) override;
    void OnFreshView() override;
    void SetGiftStatus(bool giftOn);
    void SetControllerStatus();
    void CashRedeemEvent();
    void InitUI() override;
};

}  // namespace ProjectApp
