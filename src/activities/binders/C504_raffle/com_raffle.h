#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/C504_raffle/com_pend.h"
#include "activities/binders/C504_raffle/com_playerPortraitLottery.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The main raffle screen: the last winner, the prizes, the pool and the shop.
class com_raffle : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "text_luckDraw", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_winNumber", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "com_palyer", Toolkit::ChildKind::Component,
                                    UI::C504_raffle::com_playerPortraitLottery::URL),
        Toolkit::BoundMember::Child(6, "btn_more", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "list_lotteyAwardsChance", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(8, "com_pend", Toolkit::ChildKind::Component,
                                    UI::C504_raffle::com_pend::URL),
        Toolkit::BoundMember::Child(9, "text_playerID", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(10, "text_ticketNumber", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "list_ticketAndDiamond", Toolkit::ChildKind::List),
    };

    Toolkit::Button* btn_close = nullptr;
    Toolkit::TextField* text_luckDraw = nullptr;
    Toolkit::TextField* text_winNumber = nullptr;
    UI::C504_raffle::com_playerPortraitLottery* com_palyer = nullptr;
    Toolkit::Button* btn_more = nullptr;
    Toolkit::List* list_lotteyAwardsChance = nullptr;
    UI::C504_raffle::com_pend* com_pend = nullptr;
    Toolkit::TextField* text_playerID = nullptr;
    Toolkit::TextField* text_ticketNumber = nullptr;
    Toolkit::List* list_ticketAndDiamond = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_raffle> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
