#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class ProgressBar;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The pool: its fill, or the countdown to its draw.
class com_pend : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_lotteryStatus"),
        Toolkit::BoundMember::Child(1, "text_lotteryTime", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "pb_lotteryProgress", Toolkit::ChildKind::ProgressBar),
    };

    Toolkit::Controller* cont_lotteryStatus = nullptr;
    Toolkit::TextField* text_lotteryTime = nullptr;
    Toolkit::ProgressBar* pb_lotteryProgress = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_pend> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
