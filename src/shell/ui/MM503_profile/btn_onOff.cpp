/*
 * Creates the switch from its package item and, on construction, binds cont_status through entry 0
 * of kBoundMembers; until that hook runs the pointer is null.
 */
#include "shell/ui/MM503_profile/btn_onOff.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM503_profile {

std::unique_ptr<btn_onOff> btn_onOff::CreateInstance() {
    return Toolkit::CreateAs<btn_onOff>("MM503_profile", "btn_onOff");
}

void btn_onOff::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_status = bind.ControllerAt(0);
}

}  // namespace UI::MM503_profile
