#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::CS607_broadcast {

// The ticker's strip: its two reused text lines and the strip's opening and closing.
class com_broad : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://b607tickbroad1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_broadcast1", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_broadcast2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Transition(0, "tra_broadcastOpen"),
        Toolkit::BoundMember::Transition(1, "tra_broadcastClose"),
    };

    Toolkit::TextField* text_broadcast1 = nullptr;
    Toolkit::TextField* text_broadcast2 = nullptr;
    Toolkit::Transition* tra_broadcastOpen = nullptr;
    Toolkit::Transition* tra_broadcastClose = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_broad> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS607_broadcast
