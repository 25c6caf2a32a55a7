#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
}  // namespace Toolkit

namespace UI::CS603_gameWindows {

// The login window: the two sign-in buttons and the close button.
class com_login : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1e";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(5, "btn_facebookLogin", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "btn_googleLogin", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(8, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Button* btn_facebookLogin = nullptr;
    Toolkit::Button* btn_googleLogin = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_login> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS603_gameWindows
