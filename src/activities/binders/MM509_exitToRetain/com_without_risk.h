#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM509_exitToRetain/btn_exit.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::MM509_exitToRetain {

// The plain variant: a hint and the two buttons.
class com_without_risk : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm509etrc03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_hint", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "btn_earn", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "btn_quit", Toolkit::ChildKind::Button,
                                    UI::MM509_exitToRetain::btn_exit::URL),
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::TextField* text_hint = nullptr;
    Toolkit::Button* btn_earn = nullptr;
    UI::MM509_exitToRetain::btn_exit* btn_quit = nullptr;
    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_without_risk> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM509_exitToRetain
