/*
 * Creates the button by name and binds its two controllers on construction.
 */
#include "presentation/ui/MM203_congratulation/btn_second.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM203_congratulation {

std::unique_ptr<btn_second> btn_second::CreateInstance() {
    return Toolkit::CreateAs<btn_second>("MM203_congratulation", "btn_second");
}

void btn_second::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_icon = bind.ControllerAt(0);
    // Row 1 of the table, which names controller 2; the row number and the controller's own index
    // differ here.
    cont_style = bind.ControllerAt(1);
}

}  // namespace UI::MM203_congratulation
