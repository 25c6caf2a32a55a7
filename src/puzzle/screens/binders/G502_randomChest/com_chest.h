#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Loader;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::G502_randomChest {

// The random chest: closed, opened on coins or a prop, with its open and give-up buttons.
class com_chest : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://ulnicmnyhrlm0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_reward"),
        Toolkit::BoundMember::Child(8, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "icon_chest", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(12, "btn_get", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(13, "btn_giveUp", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(15, "text_coin", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Transition(0, "t1"),
        Toolkit::BoundMember::Transition(1, "t2"),
    };

    Toolkit::Controller* cont_reward = nullptr;
    Toolkit::TextField* title = nullptr;
    Toolkit::Loader* icon_chest = nullptr;
    Toolkit::Button* btn_get = nullptr;
    Toolkit::Button* btn_giveUp = nullptr;
    Toolkit::TextField* text_coin = nullptr;
    Toolkit::Transition* t1 = nullptr;
    Toolkit::Transition* t2 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_chest> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G502_randomChest
