/*
 * Creates the button and fetches its controller pointer once the base button has been constructed.
 */
#include "activities/binders/MM302_dailySignIn/btn_doubleCoins.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM302_dailySignIn {

std::unique_ptr<btn_doubleCoins> btn_doubleCoins::CreateInstance() {
    return Toolkit::CreateAs<btn_doubleCoins>("MM302_dailySignIn", "btn_doubleCoins");
}

void btn_doubleCoins::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The 0 is a position in kBoundMembers; that entry in turn holds controller index 1.
    videoCtrl = bind.ControllerAt(0);
}

}  // namespace UI::MM302_dailySignIn
