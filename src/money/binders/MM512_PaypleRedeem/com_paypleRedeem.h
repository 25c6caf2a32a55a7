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

// The e-wallet order list: the cash balance and one item per order.
class com_paypleRedeem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(1, "img_title", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "titleText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "paypleValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "btn_return", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "btn_help", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "btn_data", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "redeemList", Toolkit::ChildKind::List),
    };

    Toolkit::Graph* bg = nullptr;
    Toolkit::Image* img_title = nullptr;
    Toolkit::TextField* titleText = nullptr;
    Toolkit::TextField* paypleValue = nullptr;
    Toolkit::Button* btn_return = nullptr;
    Toolkit::Button* btn_help = nullptr;
    Toolkit::Button* btn_data = nullptr;
    Toolkit::List* redeemList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypleRedeem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
