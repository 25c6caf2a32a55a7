#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM512_PaypleRedeem {

// The e-wallet help.
class com_help : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc05";

    // Page numbers of its controllers.
    static constexpr int yes = 0;
    static constexpr int no = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "Ios"),
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "titleText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* Ios = nullptr;
    Toolkit::Image* bg = nullptr;
    Toolkit::TextField* titleText = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_help> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
