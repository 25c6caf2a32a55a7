#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM509_exitToRetain/btn_exit.h"
#include "activities/binders/MM509_exitToRetain/pb_dollar.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::MM509_exitToRetain {

// The variant that shows the coins as dollars and the bar to the goal.
class com_have_risk : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm509etrc02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_hint", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "pb_dollar", Toolkit::ChildKind::ProgressBar,
                                    UI::MM509_exitToRetain::pb_dollar::URL),
        Toolkit::BoundMember::Child(4, "btn_quit", Toolkit::ChildKind::Button,
                                    UI::MM509_exitToRetain::btn_exit::URL),
        Toolkit::BoundMember::Child(5, "btn_earn", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::TextField* text_hint = nullptr;
    UI::MM509_exitToRetain::pb_dollar* pb_dollar = nullptr;
    UI::MM509_exitToRetain::btn_exit* btn_quit = nullptr;
    Toolkit::Button* btn_earn = nullptr;
    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_have_risk> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM509_exitToRetain
