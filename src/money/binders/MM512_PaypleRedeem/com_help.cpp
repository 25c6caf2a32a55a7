/*
 * Has the toolkit build the help component and fills its controller, image, text and button
 * pointers from kBoundMembers during construction.
 */
#include "money/binders/MM512_PaypleRedeem/com_help.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<com_help> com_help::CreateInstance() {
    return Toolkit::CreateAs<com_help>("MM512_PaypleRedeem", "com_help");
}

void com_help::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The controller is entry 0 of the table, which shifts the children by one: btn_close is child
    // 2 but entry 3.
    Ios = bind.ControllerAt(0);
    bg = bind.ChildAt<Toolkit::Image>(1);
    titleText = bind.ChildAt<Toolkit::TextField>(2);
    btn_close = bind.ChildAt<Toolkit::Button>(3);
}

}  // namespace UI::MM512_PaypleRedeem
