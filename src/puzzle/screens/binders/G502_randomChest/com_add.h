#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::G502_randomChest {

// The rising "+1" over a prop button.
class com_add : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://ulnicmnyhrlmc";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_add", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Transition(0, "tra_up"),
    };

    Toolkit::TextField* text_add = nullptr;
    Toolkit::Transition* tra_up = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_add> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G502_randomChest
