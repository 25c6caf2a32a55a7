#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::CS611_googleplayCard {

// The total's plate with its close button.
class com_googleNumber : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs611gpck03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_value", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "btn_close_", Toolkit::ChildKind::Button),
    };

    Toolkit::TextField* text_value = nullptr;
    Toolkit::Button* btn_close_ = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_googleNumber> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS611_googleplayCard
