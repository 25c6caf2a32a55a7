#pragma once

#include <memory>
#include <string_view>

#include "money/binders/MM511_PaypalByTimer/btn_enterInput.h"
#include "money/binders/MM511_PaypalByTimer/btn_payple.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM511_PaypalByTimer {

// The timed-cash screen: countdown, balance and the bound number.
class com_paypalByTimer : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk03";

    // Pages of IsInputEmail: no number bound, a number bound.
    static constexpr int IsInputEmail_ = 0;
    static constexpr int IsInputEmail_1 = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "IsInputEmail"),
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "descInfo", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "inputTimerText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "btn_playple", Toolkit::ChildKind::Button,
                                    UI::MM511_PaypalByTimer::btn_payple::URL),
        Toolkit::BoundMember::Child(4, "btn_enterInput", Toolkit::ChildKind::Button,
                                    UI::MM511_PaypalByTimer::btn_enterInput::URL),
        Toolkit::BoundMember::Child(5, "emaiShow", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "text", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* IsInputEmail = nullptr;
    Toolkit::Image* bg = nullptr;
    Toolkit::TextField* descInfo = nullptr;
    Toolkit::TextField* inputTimerText = nullptr;
    UI::MM511_PaypalByTimer::btn_payple* btn_playple = nullptr;
    UI::MM511_PaypalByTimer::btn_enterInput* btn_enterInput = nullptr;
    Toolkit::TextField* emaiShow = nullptr;
    Toolkit::TextField* text = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypalByTimer> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
