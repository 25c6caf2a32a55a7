#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::CS610_paypalTrial {

// One row of the trial's friends list: picture, name and the wake-up button.
class com_friendItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs610pptk02";

    // Pages of cont_invit.
    static constexpr int Cont_invit_inviting = 0;
    static constexpr int Cont_invit_invited = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_invit"),
        Toolkit::BoundMember::Child(1, "text_userName", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "btn_Inviting", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "gld_usericon", Toolkit::ChildKind::Loader),
    };

    Toolkit::Controller* cont_invit = nullptr;
    Toolkit::TextField* text_userName = nullptr;
    Toolkit::Button* btn_Inviting = nullptr;
    Toolkit::Loader* gld_usericon = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_friendItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS610_paypalTrial
