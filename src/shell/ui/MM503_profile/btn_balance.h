#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM503_profile {

// The money list's coin-history entry.
class btn_balance : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://k50otf78ljvb8";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "text_content", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_title = nullptr;
    Toolkit::TextField* text_content = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_balance> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM503_profile
