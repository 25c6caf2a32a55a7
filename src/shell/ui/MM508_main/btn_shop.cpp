/*
 * Creates the button and, on construction, binds its controller and text. Entry 0 of kBoundMembers
 * leads to controller 1, and entry 1 to child 2.
 */
#include "shell/ui/MM508_main/btn_shop.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM508_main {

std::unique_ptr<btn_shop> btn_shop::CreateInstance() {
    return Toolkit::CreateAs<btn_shop>("MM508_main", "btn_shop");
}

void btn_shop::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    isOver3Day = bind.ControllerAt(0);
    timeText = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM508_main
