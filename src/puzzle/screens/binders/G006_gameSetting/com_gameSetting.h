#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/G006_gameSetting/btn_sound.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::G006_gameSetting {

// The in-level settings window.
class com_gameSetting : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://4eivdj6nwaaa0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(3, "btn_contiune", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "btn_restart", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "btn_help", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "btn_exit", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "btn_sound", Toolkit::ChildKind::Button,
                                    UI::G006_gameSetting::btn_sound::URL),
        Toolkit::BoundMember::Child(1, "title", Toolkit::ChildKind::Text),
    };

    Toolkit::Button* btn_contiune = nullptr;
    Toolkit::Button* btn_restart = nullptr;
    Toolkit::Button* btn_help = nullptr;
    Toolkit::Button* btn_exit = nullptr;
    Toolkit::Button* btn_close = nullptr;
    UI::G006_gameSetting::btn_sound* btn_sound = nullptr;
    Toolkit::TextField* title = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_gameSetting> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G006_gameSetting
