#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// The event sign-in button: open, or signed today.
class btn_signIn : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm510chrb02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "signCtrl"),
    };

    Toolkit::Controller* signCtrl = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_signIn> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
