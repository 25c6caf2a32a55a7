#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::G005_gameOver {

// The game-over window: the score, revive and give up.
class com_gameOver : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://4mjq38ilwaaa0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(5, "btn_absolutely", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "btn_giveUp", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "text_scores", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "score", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "desc", Toolkit::ChildKind::Text),
    };

    Toolkit::Button* btn_absolutely = nullptr;
    Toolkit::Button* btn_giveUp = nullptr;
    Toolkit::TextField* text_scores = nullptr;
    Toolkit::TextField* title = nullptr;
    Toolkit::TextField* score = nullptr;
    Toolkit::TextField* desc = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_gameOver> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G005_gameOver
