#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Image;
class Transition;
}  // namespace Toolkit

namespace UI::CS603_gameWindows {

// The wait screen: the spinner and its turning.
class com_gameLoading : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1c";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "img_loading", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Transition(0, "tra_loading"),
    };

    Toolkit::Image* img_loading = nullptr;
    Toolkit::Transition* tra_loading = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_gameLoading> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS603_gameWindows
