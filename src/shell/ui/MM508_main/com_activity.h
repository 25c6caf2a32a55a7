#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/ui/MM508_main/btn_activity.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Transition;
}  // namespace Toolkit

namespace UI::MM508_main {

// The seasonal event's entry: its button and its idle animation.
class com_activity : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://1n3qo2qihyhjv";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "btn_activity", Toolkit::ChildKind::Button,
                                    UI::MM508_main::btn_activity::URL),
        Toolkit::BoundMember::Transition(0, "t0"),
    };

    UI::MM508_main::btn_activity* btn_activity = nullptr;
    Toolkit::Transition* t0 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_activity> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM508_main
