#pragma once

#include <memory>
#include <string_view>

#include "money/binders/MM511_PaypalByTimer/com_paypal.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace UI::MM511_PaypalByTimer {

// The balance button of the timed-cash screen.
class btn_payple : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk02";

    // The button's own state pages.
    static constexpr int Button_up = 0;
    static constexpr int Button_down = 1;
    static constexpr int Button_over = 2;
    static constexpr int Button_selectedOver = 3;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_payple", Toolkit::ChildKind::Component,
                                    UI::MM511_PaypalByTimer::com_paypal::URL),
    };

    UI::MM511_PaypalByTimer::com_paypal* com_payple = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_payple> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
