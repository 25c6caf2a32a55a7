/*
 * Has the toolkit build the confirmation component and, in the construction hook, fills its member
 * pointers from kBoundMembers; until that hook runs they are null.
 */
#include "money/binders/MM512_PaypleRedeem/com_congratulations.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<com_congratulations> com_congratulations::CreateInstance() {
    return Toolkit::CreateAs<com_congratulations>("MM512_PaypleRedeem", "com_congratulations");
}

void com_congratulations::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The numbers passed to bind are positions in kBoundMembers, not child indexes. The controller
    // takes entry 0, so each child sits one entry later: bg is child 0 but entry 1, btn_close
    // child 8 but entry 9.
    isFinishTask = bind.ControllerAt(0);
    bg = bind.ChildAt<Toolkit::Image>(1);
    titleText = bind.ChildAt<Toolkit::TextField>(2);
    infoRedeem = bind.ChildAt<Toolkit::RichTextField>(3);
    icon = bind.ChildAt<Toolkit::Loader>(4);
    img_money = bind.ChildAt<Toolkit::Image>(5);
    redeemValue = bind.ChildAt<Toolkit::TextField>(6);
    desc = bind.ChildAt<Toolkit::TextField>(7);
    timeValue = bind.ChildAt<Toolkit::TextField>(8);
    btn_close = bind.ChildAt<Toolkit::Button>(9);
}

}  // namespace UI::MM512_PaypleRedeem
