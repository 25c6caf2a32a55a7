#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Image;
}  // namespace Toolkit

namespace UI::MM511_PaypalByTimer {

// The button that opens the phone screen.
class btn_enterInput : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk04";

    // The button's own state pages.
    static constexpr int Button_up = 0;
    static constexpr int Button_down = 1;
    static constexpr int Button_over = 2;
    static constexpr int Button_selectedOver = 3;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "img", Toolkit::ChildKind::Image),
    };

    Toolkit::Image* img = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_enterInput> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
