/*
 * Creates the event's sign-in button and resolves the controller that holds its state once the
 * base button is constructed.
 */
#include "activities/binders/MM510_ChristmasActivity/btn_signIn.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<btn_signIn> btn_signIn::CreateInstance() {
    return Toolkit::CreateAs<btn_signIn>("MM510_ChristmasActivity", "btn_signIn");
}

void btn_signIn::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 is the table's first entry, which stands for controller 1.
    signCtrl = bind.ControllerAt(0);
}

}  // namespace UI::MM510_ChristmasActivity
