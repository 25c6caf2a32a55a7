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

// One prize with its grade, kind, amount and win rate.
class com_lotteyAwardsChance : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_rewardType"),
        Toolkit::BoundMember::Controller(1, "cont_levelAwards"),
        Toolkit::BoundMember::Child(6, "text_rewardsNumber", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "text_percentage", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_rewardType = nullptr;
    Toolkit::Controller* cont_levelAwards = nullptr;
    Toolkit::TextField* text_rewardsNumber = nullptr;
    Toolkit::TextField* text_percentage = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_lotteyAwardsChance> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
