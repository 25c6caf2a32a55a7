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

namespace UI::G007_help {

// The rules of the puzzle and its props.
class com_help : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://eo9x6lf652wn0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(19, "btn_ok", Toolkit::ChildKind::Button),
    };

    Toolkit::TextField* title = nullptr;
    Toolkit::Button* btn_ok = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_help> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G007_help
