/*
 * Builds the button and picks up its icon and style controllers once the base button is
 * constructed.
 */
#include "shell/ui/A001_commonModule/btn_mid2.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::A001_commonModule {

std::unique_ptr<btn_mid2> btn_mid2::CreateInstance() {
    return Toolkit::CreateAs<btn_mid2>("A001_commonModule", "btn_mid2");
}

void btn_mid2::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Both indexes count entries of kBoundMembers; keep them in step with it.
    cont_icon = bind.ControllerAt(0);
    cont_style = bind.ControllerAt(1);
}

}  // namespace UI::A001_commonModule
