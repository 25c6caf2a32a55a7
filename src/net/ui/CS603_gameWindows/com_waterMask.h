#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::CS603_gameWindows {

// The watermark: the player's invite code.
class com_waterMask : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://06ybtwdrrcj02p";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_code", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_code = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_waterMask> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS603_gameWindows
