#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::G003_hammerProp {

// The swinging hammer.
class com_hammerAni : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://pek403fpv3rb0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_hammerAni> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G003_hammerProp
