#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class RichTextField;
class TextInput;
}  // namespace Toolkit

namespace UI::CS612_amazon_sns {

// The code form with six one-digit boxes and the continue button.
class com_verify_code : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0tsnwf7qlvso1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "tv_desc", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(3, "input1", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(5, "input2", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(7, "input3", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(9, "input4", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(11, "input5", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(13, "input6", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(14, "btn_continue", Toolkit::ChildKind::Button),
    };

    Toolkit::RichTextField* tv_desc = nullptr;
    Toolkit::TextInput* input1 = nullptr;
    Toolkit::TextInput* input2 = nullptr;
    Toolkit::TextInput* input3 = nullptr;
    Toolkit::TextInput* input4 = nullptr;
    Toolkit::TextInput* input5 = nullptr;
    Toolkit::TextInput* input6 = nullptr;
    Toolkit::Button* btn_continue = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_verify_code> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS612_amazon_sns
