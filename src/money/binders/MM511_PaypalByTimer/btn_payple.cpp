#include "money/binders/MM511_PaypalByTimer/btn_payple.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<btn_payple> btn_payple::CreateInstance() {
    return Toolkit::CreateAs<btn_payple>("MM511_PaypalByTimer", "btn_payple");
}

void btn_payple::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    com_payple = bind.ChildAt<UI::MM511_PaypalByTimer::com_paypal>(0);
}

}  // namespace UI::MM511_PaypalByTimer
