#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Image;
class List;
class TextField;
}  // namespace Toolkit

namespace UI::G503_longTermReward {

// The panel: the goals' list and the close button.
class com_progress : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://d20orr5vv3dw2p";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_frame", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "dayTasksList", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(2, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Image* com_frame = nullptr;
    Toolkit::List* dayTasksList = nullptr;
    Toolkit::TextField* title = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_progress> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G503_longTermReward
