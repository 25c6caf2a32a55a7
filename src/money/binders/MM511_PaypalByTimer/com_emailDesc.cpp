#include "money/binders/MM511_PaypalByTimer/com_emailDesc.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<com_emailDesc> com_emailDesc::CreateInstance() {
    return Toolkit::CreateAs<com_emailDesc>("MM511_PaypalByTimer", "com_emailDesc");
}

void com_emailDesc::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    isInputEmail = bind.ControllerAt(0);
    bg = bind.ChildAt<Toolkit::Image>(1);
    emailValue = bind.ChildAt<Toolkit::TextField>(2);
    input = bind.ChildAt<Toolkit::Group>(3);
    inputFinish1 = bind.ChildAt<Toolkit::TextField>(4);
    inputFinish2 = bind.ChildAt<Toolkit::TextField>(5);
    redeemFinish = bind.ChildAt<Toolkit::TextField>(6);
    btn_close = bind.ChildAt<Toolkit::Button>(7);
}

}  // namespace UI::MM511_PaypalByTimer
