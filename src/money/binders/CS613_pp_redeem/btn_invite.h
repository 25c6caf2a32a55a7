#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::CS613_pp_redeem {

// A slot's invite button with its label.
class btn_invite : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://cs613pprk04";

    // The button's own state pages.
    static constexpr int Button_up = 0;
    static constexpr int Button_down = 1;
    static constexpr int Button_over = 2;
    static constexpr int Button_selectedOver = 3;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "tv", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* tv = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_invite> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS613_pp_redeem
