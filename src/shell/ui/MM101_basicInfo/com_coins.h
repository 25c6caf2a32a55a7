#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM101_basicInfo {

// The coin counter: its button, icon and value.
class com_coins : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://94fbq9npeut5o";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "btn_coin", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(1, "img_icon", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::Button* btn_coin = nullptr;
    Toolkit::Image* img_icon = nullptr;
    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_coins> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM101_basicInfo
