#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/C504_raffle/com_getTicketBanner.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The tickets-received banner with its appearance.
class com_getTicketBannerAnim : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r13";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_getTicket", Toolkit::ChildKind::Component,
                                    UI::C504_raffle::com_getTicketBanner::URL),
        Toolkit::BoundMember::Transition(0, "tra_appear"),
    };

    UI::C504_raffle::com_getTicketBanner* com_getTicket = nullptr;
    Toolkit::Transition* tra_appear = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_getTicketBannerAnim> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
