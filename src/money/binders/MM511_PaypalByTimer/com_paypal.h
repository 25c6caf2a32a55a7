#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM511_PaypalByTimer {

// The cash balance plate inside the balance button.
class com_paypal : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm511pptk01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "paypalValue", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* paypalValue = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypal> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM511_PaypalByTimer
