/*
 * Describes the screen with two text inputs as a toolkit component: an address, a table of its
 * children and one pointer for each table entry. The object factory binding registers the class,
 * CreateInstance builds it, and OnConstructed then fills the pointers from the table. Code that
 * uses the pointers therefore has to wait until construction is over.
 */
#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Image;
class TextField;
class TextInput;
}  // namespace Toolkit

namespace UI::MM512_PaypleRedeem {

// The order's phone screen: the number typed twice.
class com_paypleInputEmail : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "desc", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "paypalValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "emailIcon1", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(5, "emailIcon2", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(6, "emailInput", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(7, "emailInputAgain", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(8, "emailIcon1_2", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(9, "emailIcon2_2", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(10, "iphone1", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "iphone2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(12, "btn_ok", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(13, "btn_close", Toolkit::ChildKind::Button),
    };

    // Plain pointers, null until OnConstructed assigns them; this class declares no destructor
    // that would release what they point to.
    Toolkit::Image* bg = nullptr;
    Toolkit::TextField* desc = nullptr;
    Toolkit::TextField* title = nullptr;
    Toolkit::TextField* paypalValue = nullptr;
    Toolkit::Image* emailIcon1 = nullptr;
    Toolkit::Image* emailIcon2 = nullptr;
    Toolkit::TextInput* emailInput = nullptr;
    Toolkit::TextInput* emailInputAgain = nullptr;
    Toolkit::Image* emailIcon1_2 = nullptr;
    Toolkit::Image* emailIcon2_2 = nullptr;
    Toolkit::TextField* iphone1 = nullptr;
    Toolkit::TextField* iphone2 = nullptr;
    Toolkit::Button* btn_ok = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypleInputEmail> CreateInstance();

    // Runs the base hook first and then assigns each pointer by its table position, so a change to
    // the table's order needs the same change there.
    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
