/*
 * Creates the message window by name and binds its layout controller, texts and buttons on
 * construction.
 */
#include "presentation/ui/MM304_commonWindow/com_commonWindow.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM304_commonWindow {

std::unique_ptr<com_commonWindow> com_commonWindow::CreateInstance() {
    return Toolkit::CreateAs<com_commonWindow>("MM304_commonWindow", "com_commonWindow");
}

void com_commonWindow::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The controller takes row 0, so the children start at row 1.
    cont_layout = bind.ControllerAt(0);
    text_title = bind.ChildAt<Toolkit::TextField>(1);
    text_content = bind.ChildAt<Toolkit::TextField>(2);
    btn_positiveLarge = bind.ChildAt<Toolkit::Button>(3);
    btn_negative = bind.ChildAt<Toolkit::Button>(4);
    btn_positiveSmall = bind.ChildAt<Toolkit::Button>(5);
    // Row 6 is child 8: up to row 5 the row and child numbers agree, and here they part.
    btn_close = bind.ChildAt<Toolkit::Button>(6);
}

}  // namespace UI::MM304_commonWindow
