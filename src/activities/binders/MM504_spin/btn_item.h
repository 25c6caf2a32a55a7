#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::MM504_spin {

// One cell of the wheel: its prize picture and, in debug builds, its amount.
class btn_item : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm504spnb02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "icon_type"),
        Toolkit::BoundMember::Child(2, "text_test", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* icon_type = nullptr;
    Toolkit::TextField* text_test = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_item> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM504_spin
