#pragma once

#include "money/binders/CS613_pp_redeem/com_player.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "presentation/screens/GCtrl.h"

namespace ProjectApp {

// A slot of a friend who joined: name, picture and the invited page.
class PPFriendItem : public QuorelCore::GCtrl<UI::CS613_pp_redeem::com_player> {
  public:
    explicit PPFriendItem(Toolkit::Object* component) : GCtrl(component) {}

    void SetFriend(const Protocol::FriendItem& item);
};

}  // namespace ProjectApp
