#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class List;
class TextField;
}  // namespace Toolkit

namespace UI::CS610_paypalTrial {

// The trial's friends screen: the list of invited friends.
class com_paypalTrialFriends : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs610pptk04";

    // Pages of cont_invit.
    static constexpr int Cont_invit_inviting = 0;
    static constexpr int Cont_invit_invited = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_invit"),
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "text_cardName", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "list_friends", Toolkit::ChildKind::List),
    };

    Toolkit::Controller* cont_invit = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::TextField* text_cardName = nullptr;
    Toolkit::List* list_friends = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypalTrialFriends> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS610_paypalTrial
