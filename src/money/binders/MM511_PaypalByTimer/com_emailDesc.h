#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Group;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM511_PaypalByTimer {

// The bound-number screen: the number during the period, the end after the payout.
class com_emailDesc : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk06";

    // Pages of isInputEmail: during the period, after the payout.
    static constexpr int IsInputEmail_ = 0;
    static constexpr int IsInputEmail_1 = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "isInputEmail"),
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "emailValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "input", Toolkit::ChildKind::Group),
        Toolkit::BoundMember::Child(3, "inputFinish1", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "inputFinish2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "redeemFinish", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* isInputEmail = nullptr;
    Toolkit::Image* bg = nullptr;
    Toolkit::TextField* emailValue = nullptr;
    Toolkit::Group* input = nullptr;
    Toolkit::TextField* inputFinish1 = nullptr;
    Toolkit::TextField* inputFinish2 = nullptr;
    Toolkit::TextField* redeemFinish = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_emailDesc> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
