#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::G501_encourage {

// A stage-clear banner of its own; nothing creates it.
class com_pass : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://q9blglmwklcmb";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_pass> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G501_encourage
