#include "money/binders/MM511_PaypalByTimer/com_paypalinputEmail.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"
#include "toolkit/Transition.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<com_paypalinputEmail> com_paypalinputEmail::CreateInstance() {
    return Toolkit::CreateAs<com_paypalinputEmail>("MM511_PaypalByTimer", "com_paypalinputEmail");
}

void com_paypalinputEmail::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    isAuto = bind.ControllerAt(0);
    enamiBg = bind.ChildAt<Toolkit::Image>(1);
    title = bind.ChildAt<Toolkit::TextField>(2);
    intputEmailText = bind.ChildAt<Toolkit::TextInput>(3);
    intputEmailTextAgain = bind.ChildAt<Toolkit::TextInput>(4);
    btn_ok = bind.ChildAt<Toolkit::Button>(5);
    btn_close = bind.ChildAt<Toolkit::Button>(6);
    t0 = bind.TransitionAt(7);
}

}  // namespace UI::MM511_PaypalByTimer
