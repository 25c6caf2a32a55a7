#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/ProgressBar.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM511_PaypalByTimer {

// The video count bar with its count text.
class video_Slider : public Toolkit::ProgressBar {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk08";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "valueText", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* valueText = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<video_Slider> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
