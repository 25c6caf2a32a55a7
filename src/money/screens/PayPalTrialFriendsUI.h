#pragma once

#include <memory>
#include <string_view>

#include "presentation/BaseUI.h"
#include "util/text/CompatableValues.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::CS610_paypalTrial {
class com_paypalTrialFriends;
}  // namespace UI::CS610_paypalTrial

namespace ProjectApp {

class PayPalTrialFriendItemGCtrl;
class PayPalTrialFriendsModel;
class PayPalTrialFriendsUICtrl;

// The trial's friends list: one row per friend of the trial model's last friends reply, one row
// controller per list cell.
class PayPalTrialFriendsUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PayPalTrialFriendsUI";

    explicit PayPalTrialFriendsUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PayPalTrialFriendsUI() override;

    PayPalTrialFriendsUICtrl* ctrl = nullptr;
    PayPalTrialFriendsModel* model = nullptr;
    UI::CS610_paypalTrial::com_paypalTrialFriends* com_paypalTrialFriends = nullptr;
    std::unique_ptr<
        QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<PayPalTrialFriendItemGCtrl>>>
        friendItems;

    void RenderFriendListItem(int index, Toolkit::Object& cell);
    std::unique_ptr<PayPalTrialFriendItemGCtrl> NewFriendItem(Toolkit::Object* cell);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
