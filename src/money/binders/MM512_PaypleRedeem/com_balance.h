#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Graph;
class Image;
class List;
class TextField;
}  // namespace Toolkit

namespace UI::MM512_PaypleRedeem {

// The e-wallet history.
class com_balance : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc06";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "title_Text", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "bg2", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(3, "Time", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "Gift", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "Status", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "balanceInfo", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(7, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Image* bg = nullptr;
    Toolkit::TextField* title_Text = nullptr;
    Toolkit::Graph* bg2 = nullptr;
    Toolkit::TextField* Time = nullptr;
    Toolkit::TextField* Gift = nullptr;
    Toolkit::TextField* Status = nullptr;
    Toolkit::List* balanceInfo = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_balance> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
