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

// The praise words and the stage-clear banner.
class com_encourage : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://q9blglmwoyu95";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Transition(0, "tra_good"),
        Toolkit::BoundMember::Transition(1, "tra_great"),
        Toolkit::BoundMember::Transition(2, "tra_excellent"),
        Toolkit::BoundMember::Transition(3, "tra_amazing"),
        Toolkit::BoundMember::Transition(4, "tra_Pass"),
        Toolkit::BoundMember::Transition(5, "tra_Pass_2"),
    };

    Toolkit::Transition* tra_good = nullptr;
    Toolkit::Transition* tra_great = nullptr;
    Toolkit::Transition* tra_excellent = nullptr;
    Toolkit::Transition* tra_amazing = nullptr;
    Toolkit::Transition* tra_Pass = nullptr;
    Toolkit::Transition* tra_Pass_2 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_encourage> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G501_encourage
