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
class TextInput;
class Transition;
}  // namespace Toolkit

namespace UI::MM511_PaypalByTimer {

// The phone screen: the number typed twice.
class com_paypalinputEmail : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk05";

    // Pages of isAuto: opened by the player, the automatic prompt.
    static constexpr int IsAuto_ = 0;
    static constexpr int IsAuto_1 = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "isAuto"),
        Toolkit::BoundMember::Child(0, "enamiBg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "intputEmailText", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(3, "intputEmailTextAgain", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(4, "btn_ok", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::Controller* isAuto = nullptr;
    Toolkit::Image* enamiBg = nullptr;
    Toolkit::TextField* title = nullptr;
    Toolkit::TextInput* intputEmailText = nullptr;
    Toolkit::TextInput* intputEmailTextAgain = nullptr;
    Toolkit::Button* btn_ok = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypalinputEmail> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
