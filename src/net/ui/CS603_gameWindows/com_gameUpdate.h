#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::CS603_gameWindows {

// The update window: the description, the update and the close buttons.
class com_gameUpdate : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1o";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "desc", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "btn_update", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::TextField* desc = nullptr;
    Toolkit::Button* btn_update = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_gameUpdate> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS603_gameWindows
