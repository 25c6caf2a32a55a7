#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::G503_longTermReward {

// The long-term reward window.
class com_reward : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://d20orr5vv3dw2q";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_progress", Toolkit::ChildKind::Component,
                                    UI::G503_longTermReward::com_progress::URL),
    };

    UI::G503_longTermReward::com_progress* com_progress = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_reward> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G503_longTermReward
