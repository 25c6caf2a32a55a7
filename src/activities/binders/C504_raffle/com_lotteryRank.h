#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The winners list.
class com_lotteryRank : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r11";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "list_lotteryList", Toolkit::ChildKind::List),
    };

    Toolkit::Button* btn_close = nullptr;
    Toolkit::List* list_lotteryList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_lotteryRank> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
