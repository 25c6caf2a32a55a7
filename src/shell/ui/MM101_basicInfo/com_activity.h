#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Graph;
class Transition;
}  // namespace Toolkit

namespace UI::MM101_basicInfo {

// The bar's event entry: its button, the particles' place and its animation.
class com_activity : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://94fbq9npmtzs18";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "btn_activity", Toolkit::ChildKind::Component),
        Toolkit::BoundMember::Child(1, "particlePos", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::Component* btn_activity = nullptr;
    Toolkit::Graph* particlePos = nullptr;
    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_activity> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM101_basicInfo
