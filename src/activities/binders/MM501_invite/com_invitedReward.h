#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM501_invite/com_inviteError.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
class TextInput;
}  // namespace Toolkit

namespace UI::MM501_invite {

// The entry of a friend's code with its reward button.
class com_invitedReward : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm501invc04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "com_error", Toolkit::ChildKind::Component,
                                    UI::MM501_invite::com_inviteError::URL),
        Toolkit::BoundMember::Child(2, "btn_get", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "text_beInvited1", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "input_inviteCode", Toolkit::ChildKind::Input),
    };

    UI::MM501_invite::com_inviteError* com_error = nullptr;
    Toolkit::Button* btn_get = nullptr;
    Toolkit::TextField* text_beInvited1 = nullptr;
    Toolkit::TextInput* input_inviteCode = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_invitedReward> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM501_invite
