#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM302_dailySignIn {

// One day cell of the calendar: its reward picture, amount and day, and its claim state.
class com_box : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm302sgnc02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_showStatus"),
        Toolkit::BoundMember::Child(1, "icon_loader", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "text_diamondNum", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_day", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_showStatus = nullptr;
    Toolkit::Loader* icon_loader = nullptr;
    Toolkit::TextField* text_diamondNum = nullptr;
    Toolkit::TextField* text_day = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_box> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM302_dailySignIn
