#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/ProgressBar.h"

namespace Toolkit {
class Image;
}  // namespace Toolkit

namespace UI::CS608_loading {

// The loading progress bar: its turning marker.
class pb_bar : public Toolkit::ProgressBar {
  public:
    static constexpr std::string_view URL = "ui://9euvtldhpjc9p";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "img_rotateAni", Toolkit::ChildKind::Image),
    };

    Toolkit::Image* img_rotateAni = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<pb_bar> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS608_loading
