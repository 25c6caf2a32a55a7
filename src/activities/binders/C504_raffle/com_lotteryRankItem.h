#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// One past draw: its date, winner, prize and tickets.
class com_lotteryRankItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r12";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_ticket", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_lottey", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "gld_head", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(4, "text_playerName", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "gld_country", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(6, "text_days", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_ticket = nullptr;
    Toolkit::TextField* text_lottey = nullptr;
    Toolkit::Loader* gld_head = nullptr;
    Toolkit::TextField* text_playerName = nullptr;
    Toolkit::Loader* gld_country = nullptr;
    Toolkit::TextField* text_days = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_lotteryRankItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
