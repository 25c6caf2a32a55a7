#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/C504_raffle/com_content.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The result popup: a prize won or the free ticket, and its claim.
class com_raffleRewardPop : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r07";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "btn_claim", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "com_content", Toolkit::ChildKind::Component,
                                    UI::C504_raffle::com_content::URL),
    };

    Toolkit::Button* btn_claim = nullptr;
    UI::C504_raffle::com_content* com_content = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_raffleRewardPop> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
