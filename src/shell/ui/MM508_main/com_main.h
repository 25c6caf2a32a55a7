/*
 * Declares the lobby component and the table that ties its pointers to the package layout.
 * CreateInstance builds the component, and OnConstructed then walks kBoundMembers by entry number
 * to fill the pointers. The table, the pointers and the calls in OnConstructed therefore have to
 * change together.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/ui/MM508_main/btn_shop.h"
#include "shell/ui/MM508_main/btn_spin.h"
#include "shell/ui/MM508_main/com_activity.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
// Forward declarations are enough here because these types are used only through pointers; the
// button and entry classes included above must be complete, since kBoundMembers reads their URL.
class Button;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::MM508_main {

// The lobby: the best score, the entries and the play button's idle animation.
class com_main : public Toolkit::Component {
  public:
    // Address under which the binder registers this class.
    static constexpr std::string_view URL = "ui://1n3qo2qigu980";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_bestTitle", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_bestScore", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "btn_play", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "btn_invite", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "btn_task", Toolkit::ChildKind::Button,
                                    UI::MM508_main::btn_shop::URL),
        Toolkit::BoundMember::Child(8, "btn_shop", Toolkit::ChildKind::Button,
                                    UI::MM508_main::btn_shop::URL),
        Toolkit::BoundMember::Child(9, "btn_paypleShop", Toolkit::ChildKind::Button,
                                    UI::MM508_main::btn_shop::URL),
        Toolkit::BoundMember::Child(10, "btn_profiles", Toolkit::ChildKind::Button,
                                    UI::MM508_main::btn_shop::URL),
        Toolkit::BoundMember::Child(12, "btn_spin", Toolkit::ChildKind::Button,
                                    UI::MM508_main::btn_spin::URL),
        Toolkit::BoundMember::Child(13, "com_activity", Toolkit::ChildKind::Component,
                                    UI::MM508_main::com_activity::URL),
        Toolkit::BoundMember::Transition(0, "playBtn"),
    };

    // These pointers are null until OnConstructed has run, and this class never deletes them.
    Toolkit::TextField* text_bestTitle = nullptr;
    Toolkit::TextField* text_bestScore = nullptr;
    Toolkit::Button* btn_play = nullptr;
    Toolkit::Button* btn_invite = nullptr;
    // The type is written with its namespace because members named btn_shop, btn_spin and
    // com_activity hide the classes of the same names inside this class.
    UI::MM508_main::btn_shop* btn_task = nullptr;
    UI::MM508_main::btn_shop* btn_shop = nullptr;
    UI::MM508_main::btn_shop* btn_paypleShop = nullptr;
    UI::MM508_main::btn_shop* btn_profiles = nullptr;
    UI::MM508_main::btn_spin* btn_spin = nullptr;
    UI::MM508_main::com_activity* com_activity = nullptr;
    // The animation, not the button: the button itself is btn_play.
    Toolkit::Transition* playBtn = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_main> CreateInstance();

    // Runs the base class's step first, then the binding.
    void OnConstructed() override;
};

}  // namespace UI::MM508_main
