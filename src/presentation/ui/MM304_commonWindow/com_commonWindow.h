#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::MM304_commonWindow {

// The message window: its one- or two-button layout, texts and buttons.
class com_commonWindow : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://zrdho07jotfn34";

    static constexpr std::int32_t Layout_oneBtn = 0;
    static constexpr std::int32_t Layout_twoBtn = 1;
    std::int32_t m_Layout_oneBtn = Layout_oneBtn;
    std::int32_t m_Layout_twoBtn = Layout_twoBtn;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_layout"),
        Toolkit::BoundMember::Child(1, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_content", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "btn_positiveLarge", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "btn_negative", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "btn_positiveSmall", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(8, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_layout = nullptr;
    Toolkit::TextField* text_title = nullptr;
    Toolkit::TextField* text_content = nullptr;
    Toolkit::Button* btn_positiveLarge = nullptr;
    Toolkit::Button* btn_negative = nullptr;
    Toolkit::Button* btn_positiveSmall = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_commonWindow> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM304_commonWindow
