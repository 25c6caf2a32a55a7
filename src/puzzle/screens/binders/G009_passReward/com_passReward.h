#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::G009_passReward {

// The end bonus on offer and the blocks left.
class com_passReward : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://ityz4lusjek40";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_reward", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_remaining", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_reward = nullptr;
    Toolkit::TextField* text_remaining = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_passReward> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G009_passReward
