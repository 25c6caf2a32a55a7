#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/ui/CS612_amazon_sns/btn_privacy.h"
#include "net/ui/CS612_amazon_sns/btn_terms.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class RichTextField;
class TextInput;
}  // namespace Toolkit

namespace UI::CS612_amazon_sns {

// The code form with one box, the continue button and the two links.
class com_verify_code_2 : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0tsnwf7qn8y86";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "tv_desc", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(3, "input1", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(4, "btn_continue", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "terms", Toolkit::ChildKind::Component,
                                    UI::CS612_amazon_sns::btn_terms::URL),
        Toolkit::BoundMember::Child(8, "privacy", Toolkit::ChildKind::Component,
                                    UI::CS612_amazon_sns::btn_privacy::URL),
    };

    Toolkit::RichTextField* tv_desc = nullptr;
    Toolkit::TextInput* input1 = nullptr;
    Toolkit::Button* btn_continue = nullptr;
    UI::CS612_amazon_sns::btn_terms* terms = nullptr;
    UI::CS612_amazon_sns::btn_privacy* privacy = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_verify_code_2> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS612_amazon_sns
