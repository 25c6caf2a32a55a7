#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM203_congratulation {

// The reward window's second answer button: its icon and style controllers.
class btn_second : public Toolkit::Button,
                   public Toolkit::ButtonPages,
                   public Toolkit::IconStylePages {
  public:
    static constexpr std::string_view URL = "ui://q1733h3i115ni1v";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_icon"),
        Toolkit::BoundMember::Controller(2, "cont_style"),
    };

    Toolkit::Controller* cont_icon = nullptr;
    Toolkit::Controller* cont_style = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_second> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM203_congratulation
