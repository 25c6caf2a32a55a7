#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Image;
class Loader;
class RichTextField;
class TextField;
}  // namespace Toolkit

namespace UI::MM512_PaypleRedeem {

// The order confirmation: the amount and the countdown of its state.
class com_congratulations : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc08";

    // Page numbers of its controllers.
    static constexpr int no = 0;
    static constexpr int yes = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "isFinishTask"),
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "titleText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "infoRedeem", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(3, "icon", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(4, "img_money", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(5, "redeemValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "desc", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "timeValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(8, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* isFinishTask = nullptr;
    Toolkit::Image* bg = nullptr;
    Toolkit::TextField* titleText = nullptr;
    Toolkit::RichTextField* infoRedeem = nullptr;
    Toolkit::Loader* icon = nullptr;
    Toolkit::Image* img_money = nullptr;
    Toolkit::TextField* redeemValue = nullptr;
    Toolkit::TextField* desc = nullptr;
    Toolkit::TextField* timeValue = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_congratulations> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
