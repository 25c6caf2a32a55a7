#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM101_basicInfo {

// The cash counter: its icon and value.
class com_gpCard : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://94fbq9np52wnt";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "img_icon", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::Image* img_icon = nullptr;
    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_gpCard> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM101_basicInfo
