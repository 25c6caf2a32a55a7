#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/ProgressBar.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM512_PaypleRedeem {

// An order's video progress.
class videoSlider : public Toolkit::ProgressBar {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "sliderProgress", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* sliderProgress = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<videoSlider> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
