#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::C504_raffle {

// The buy button of a pack: its price, or the video page.
class btn_buy : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://c504rfl0r06";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "cont_video"),
        Toolkit::BoundMember::Child(1, "text_number", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_video = nullptr;
    Toolkit::TextField* text_number = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_buy> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
