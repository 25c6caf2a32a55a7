#pragma once

#include <cstddef>
#include <string_view>

#include "money/binders/CS613_pp_redeem/com_player.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "presentation/screens/GCtrl.h"

namespace ProjectApp {

// A slot that invites: an empty slot opens the invitation screen; a friend still being invited
// shows a tip first while fewer than three friends have joined.
class PPRobotItem : public QuorelCore::GCtrl<UI::CS613_pp_redeem::com_player> {
  public:
    static constexpr std::string_view EmptyName = "??????";
    static constexpr std::string_view InvitingLabel = "INVITING";
    static constexpr std::size_t FriendsForTip = 2;
    static constexpr int FriendsToRedeem = 5;
    static constexpr float InviteDelaySeconds = 2.0f;

    explicit PPRobotItem(Toolkit::Object* component) : GCtrl(component) {}

    Protocol::SpecCoinRedeenItemType type = Protocol::SpecCoinRedeenItemType::robot;

    // friendCount: the joined friends, which decide the tip.
    void SetSlot(const Protocol::FriendItem& item, std::size_t friendCount);
    void OnInviteClick();

  private:
    std::size_t m_friendCount = 0;
};

}  // namespace ProjectApp
