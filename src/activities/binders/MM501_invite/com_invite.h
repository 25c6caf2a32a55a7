#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM501_invite/com_inviteCode.h"
#include "activities/binders/MM501_invite/com_inviteLink.h"
#include "activities/binders/MM501_invite/com_invitedReward.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::MM501_invite {

// The invitation screen: the player's code and link, what inviting pays, the friends so
// far and the entry of a friend's code.
class com_invite : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm501invc01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_status"),
        Toolkit::BoundMember::Child(2, "btn_wakeUp", Toolkit::ChildKind::Component),
        Toolkit::BoundMember::Child(3, "btn_invitationCode", Toolkit::ChildKind::Component,
                                    UI::MM501_invite::com_inviteCode::URL),
        Toolkit::BoundMember::Child(4, "btn_invitationLink", Toolkit::ChildKind::Component,
                                    UI::MM501_invite::com_inviteLink::URL),
        Toolkit::BoundMember::Child(5, "text_inviteReward", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "text_beInvited2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "text_info", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(8, "btn_shareInvited", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(9, "com_invitedReward", Toolkit::ChildKind::Component,
                                    UI::MM501_invite::com_invitedReward::URL),
        Toolkit::BoundMember::Child(10, "btn_contactUs", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_status = nullptr;
    Toolkit::Component* btn_wakeUp = nullptr;
    UI::MM501_invite::com_inviteCode* btn_invitationCode = nullptr;
    UI::MM501_invite::com_inviteLink* btn_invitationLink = nullptr;
    Toolkit::TextField* text_inviteReward = nullptr;
    Toolkit::TextField* text_beInvited2 = nullptr;
    Toolkit::TextField* text_info = nullptr;
    Toolkit::Button* btn_shareInvited = nullptr;
    UI::MM501_invite::com_invitedReward* com_invitedReward = nullptr;
    Toolkit::Button* btn_contactUs = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_invite> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM501_invite
