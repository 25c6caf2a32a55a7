#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Image;
}  // namespace Toolkit

namespace UI::G001_topBar {

// The meteor button; its icon is where each meteor starts.
class btn_meteor : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://cmt2xmnovhkrc";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "img_icon", Toolkit::ChildKind::Image),
    };

    Toolkit::Image* img_icon = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_meteor> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G001_topBar
