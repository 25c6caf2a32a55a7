#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The result popup's content: the grade page and the amount.
class com_content : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r08";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_lottery"),
        Toolkit::BoundMember::Child(6, "text_cashNumberClaimed", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_lottery = nullptr;
    Toolkit::TextField* text_cashNumberClaimed = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_content> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
