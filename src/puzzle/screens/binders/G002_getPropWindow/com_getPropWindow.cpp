/*
 * Builds the get-prop window and binds its prop controller, buttons and description texts by table
 * position.
 */
#include "puzzle/screens/binders/G002_getPropWindow/com_getPropWindow.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G002_getPropWindow {

std::unique_ptr<com_getPropWindow> com_getPropWindow::CreateInstance() {
    return Toolkit::CreateAs<com_getPropWindow>("G002_getPropWindow", "com_getPropWindow");
}

void com_getPropWindow::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The controller takes position 0, so the children start at 1.
    cont_prop = bind.ControllerAt(0);
    btn_coin = bind.ChildAt<Toolkit::Button>(1);
    btn_video = bind.ChildAt<Toolkit::Button>(2);
    // The descriptions follow the order of the Prop_ constants, 0 to 3, at positions 3 to 6;
    // desc_reset is constant 2 and position 5.
    desc_hammer = bind.ChildAt<Toolkit::TextField>(3);
    desc_brush = bind.ChildAt<Toolkit::TextField>(4);
    desc_reset = bind.ChildAt<Toolkit::TextField>(5);
    desc_meteor = bind.ChildAt<Toolkit::TextField>(6);
    btn_close = bind.ChildAt<Toolkit::Button>(7);
}

}  // namespace UI::G002_getPropWindow
