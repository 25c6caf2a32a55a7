#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::CS611_googleplayCard {

// The turning light behind a reward.
class com_lightyellow : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs611gpck04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Transition(0, "tra_lightyellow"),
    };

    Toolkit::Transition* tra_lightyellow = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_lightyellow> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS611_googleplayCard
