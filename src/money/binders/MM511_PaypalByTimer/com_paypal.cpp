#include "money/binders/MM511_PaypalByTimer/com_paypal.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<com_paypal> com_paypal::CreateInstance() {
    return Toolkit::CreateAs<com_paypal>("MM511_PaypalByTimer", "com_paypal");
}

void com_paypal::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    paypalValue = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM511_PaypalByTimer
