#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::CS603_gameWindows {

// The reconnection window's retry button: its title.
class btn_retry : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1m";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "name_Btn", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* name_Btn = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_retry> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS603_gameWindows
