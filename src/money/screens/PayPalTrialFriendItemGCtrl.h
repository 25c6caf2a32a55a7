#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "money/binders/CS610_paypalTrial/com_friendItem.h"
#include "money/roads/PayPalTrialFriendInfo.h"
#include "presentation/screens/GCtrl.h"

namespace ProjectApp {

// One row of the trial's friends list: the friend's name and picture, and a wake-up button that
// only answers with a tip and marks the row.
class PayPalTrialFriendItemGCtrl : public QuorelCore::GCtrl<UI::CS610_paypalTrial::com_friendItem> {
  public:
    static constexpr std::string_view WakeUpTip = "Wake Up Success";

    explicit PayPalTrialFriendItemGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    PayPalTrialFriendInfo info;

    void OnBind() override;
    void SetFriendInfo(const PayPalTrialFriendInfo& friendInfo);

  private:
    void OnInvitingClick();

    int m_invitingClick = 0;
    // The picture address the row shows now; a download answers only while it still matches.
    std::shared_ptr<std::string> m_shownUrl = std::make_shared<std::string>();
};

}  // namespace ProjectApp
