#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/protocol/PlayerInfoRecords.h"
#include "presentation/BaseUI.h"

namespace UI::CS613_pp_redeem {
class com_giftRedeem;
class com_pp_redeem;
}  // namespace UI::CS613_pp_redeem

namespace ProjectApp {

class PPFriendItem;
class PPRedeemUICtrl;
class PPRobotItem;

// The redeem-by-friends screen: the redemption's price, the player's cash, 20 friend slots and
// the redeem button, all drawn again from the server's data on every refresh.
class PPRedeemUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PPRedeemUI";
    static constexpr int SlotCount = 20;
    static constexpr int DailyRedeemTimes = 3;
    static constexpr std::string_view DailyLimitTip = "Only redeem 5 times a day";

    explicit PPRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PPRedeemUI() override;

    PPRedeemUICtrl* ctrl = nullptr;
    UI::CS613_pp_redeem::com_pp_redeem* ui = nullptr;
    std::vector<std::unique_ptr<PPFriendItem>> friendItems;
    std::vector<std::unique_ptr<PPRobotItem>> robotItems;

    // Exactly 20 slots: joined friends first, then friends being invited, then empty slots.
    static std::vector<Protocol::FriendItem> FillSlots(const Protocol::SPEC_COIN_records_PP& pp);
    // Friends left over after the redemptions made must reach the friends one more needs.
    static bool CanRedeem(int32_t friendCount, int32_t redeemCount, int32_t friendsPerRedeem);

    void Refresh();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void SetTexts(UI::CS613_pp_redeem::com_giftRedeem& page, float price, float cash);
    void SetButtons(UI::CS613_pp_redeem::com_giftRedeem& page);
    void BuildFriendList(UI::CS613_pp_redeem::com_giftRedeem& page,
                         const Protocol::SPEC_COIN_records_PP& pp, int32_t friendsPerRedeem);
    void SetRedeemButton(UI::CS613_pp_redeem::com_giftRedeem& page,
                         const Protocol::SPEC_COIN_records_PP& pp, int32_t friendsPerRedeem);
};

}  // namespace ProjectApp
