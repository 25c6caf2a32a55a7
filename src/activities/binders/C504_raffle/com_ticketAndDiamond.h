#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/C504_raffle/btn_buy.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// One ticket pack of the shop with its buy button.
class com_ticketAndDiamond : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r05";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_buy", Toolkit::ChildKind::Button,
                                    UI::C504_raffle::btn_buy::URL),
        Toolkit::BoundMember::Child(2, "text_ticketNumber", Toolkit::ChildKind::Text),
    };

    UI::C504_raffle::btn_buy* btn_buy = nullptr;
    Toolkit::TextField* text_ticketNumber = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_ticketAndDiamond> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
