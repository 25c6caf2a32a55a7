/*
 * Builds the large button and picks up its icon and style controllers on construction.
 */
#include "shell/ui/A001_commonModule/btn_large.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::A001_commonModule {

std::unique_ptr<btn_large> btn_large::CreateInstance() {
    return Toolkit::CreateAs<btn_large>("A001_commonModule", "btn_large");
}

void btn_large::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The indexes follow the order of kBoundMembers, so a change there must be matched here.
    cont_icon = bind.ControllerAt(0);
    cont_style = bind.ControllerAt(1);
}

}  // namespace UI::A001_commonModule
