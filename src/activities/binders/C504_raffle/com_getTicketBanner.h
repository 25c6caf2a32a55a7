#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The banner's body with the number of tickets.
class com_getTicketBanner : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r14";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_number", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_number = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_getTicketBanner> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
