#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "presentation/ui/MM203_congratulation/btn_first.h"
#include "presentation/ui/MM203_congratulation/btn_second.h"
#include "presentation/ui/MM203_congratulation/com_coin.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Loader;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::MM203_congratulation {

// The reward window: picture, reward line, title, the three buttons and the opening.
class com_congratulation : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://q1733h3iz1r23";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_content", Toolkit::ChildKind::Component,
                                    UI::MM203_congratulation::com_coin::URL),
        Toolkit::BoundMember::Child(2, "gld_reward", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(4, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "btn_first", Toolkit::ChildKind::Button,
                                    UI::MM203_congratulation::btn_first::URL),
        Toolkit::BoundMember::Child(7, "btn_second", Toolkit::ChildKind::Button,
                                    UI::MM203_congratulation::btn_second::URL),
        Toolkit::BoundMember::Transition(0, "tra_open"),
        Toolkit::BoundMember::Transition(1, "t1"),
        Toolkit::BoundMember::Transition(2, "t2"),
    };

    UI::MM203_congratulation::com_coin* text_content = nullptr;
    Toolkit::Loader* gld_reward = nullptr;
    Toolkit::TextField* text_title = nullptr;
    Toolkit::Button* btn_close = nullptr;
    UI::MM203_congratulation::btn_first* btn_first = nullptr;
    UI::MM203_congratulation::btn_second* btn_second = nullptr;
    Toolkit::Transition* tra_open = nullptr;
    Toolkit::Transition* t1 = nullptr;
    Toolkit::Transition* t2 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_congratulation> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM203_congratulation
