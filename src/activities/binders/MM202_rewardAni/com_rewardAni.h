#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Loader;
class Transition;
}  // namespace Toolkit

namespace UI::MM202_rewardAni {

// The reward flight: seven icons and the timeline that flies them to a counter.
class com_rewardAni : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://rwani202c0m1a";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "gld_reward1", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(1, "gld_reward2", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "gld_reward3", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(3, "gld_reward4", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(4, "gld_reward5", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(5, "gld_reward6", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(6, "gld_reward7", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Transition(0, "tra_rewardAni"),
    };

    Toolkit::Loader* gld_reward1 = nullptr;
    Toolkit::Loader* gld_reward2 = nullptr;
    Toolkit::Loader* gld_reward3 = nullptr;
    Toolkit::Loader* gld_reward4 = nullptr;
    Toolkit::Loader* gld_reward5 = nullptr;
    Toolkit::Loader* gld_reward6 = nullptr;
    Toolkit::Loader* gld_reward7 = nullptr;
    Toolkit::Transition* tra_rewardAni = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_rewardAni> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM202_rewardAni
