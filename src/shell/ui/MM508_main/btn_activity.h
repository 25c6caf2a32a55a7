#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class Image;
}  // namespace Toolkit

namespace UI::MM508_main {

// The seasonal event's entry button: its picture.
class btn_activity : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://1n3qo2qihyhjw";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "img", Toolkit::ChildKind::Image),
    };

    Toolkit::Image* img = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_activity> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM508_main
