#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::G105_passLevel {

// A prize item of the package; registered, used by no screen.
class passRewardItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://6ieoq3a3p54sc";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<passRewardItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G105_passLevel
