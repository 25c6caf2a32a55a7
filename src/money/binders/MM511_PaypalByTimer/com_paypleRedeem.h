#pragma once

#include <memory>
#include <string_view>

#include "money/binders/MM511_PaypalByTimer/video_Slider.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM511_PaypalByTimer {

// The video-phase screen: videos watched and the time left.
class com_paypleRedeem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk07";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "emailText", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(2, "tx2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "descInfo", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(4, "timeText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "videoSlider", Toolkit::ChildKind::ProgressBar,
                                    UI::MM511_PaypalByTimer::video_Slider::URL),
        Toolkit::BoundMember::Child(6, "btn_active", Toolkit::ChildKind::Button),
    };

    Toolkit::Image* bg = nullptr;
    Toolkit::TextField* emailText = nullptr;
    Toolkit::TextField* tx2 = nullptr;
    Toolkit::TextField* descInfo = nullptr;
    Toolkit::TextField* timeText = nullptr;
    UI::MM511_PaypalByTimer::video_Slider* videoSlider = nullptr;
    Toolkit::Button* btn_active = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypleRedeem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
