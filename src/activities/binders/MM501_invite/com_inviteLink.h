#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::MM501_invite {

// The player's share link; a tap anywhere on it copies the link.
class com_inviteLink : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm501invc03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_copy", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "text_invitationLink", Toolkit::ChildKind::Text),
    };

    Toolkit::Button* btn_copy = nullptr;
    Toolkit::TextField* text_invitationLink = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_inviteLink> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM501_invite
