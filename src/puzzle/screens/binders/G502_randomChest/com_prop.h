#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Loader;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::G502_randomChest {

// A prop offered for a video; no screen of the game opens it.
class com_prop : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://ulnicmnyhrlm6";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(9, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(10, "text_hint", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "btn_get", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(12, "btn_giveUp", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(13, "loader_prop", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Transition(0, "tra_delayShow"),
        Toolkit::BoundMember::Transition(1, "t1"),
    };

    Toolkit::TextField* title = nullptr;
    Toolkit::TextField* text_hint = nullptr;
    Toolkit::Button* btn_get = nullptr;
    Toolkit::Button* btn_giveUp = nullptr;
    Toolkit::Loader* loader_prop = nullptr;
    Toolkit::Transition* tra_delayShow = nullptr;
    Toolkit::Transition* t1 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_prop> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G502_randomChest
