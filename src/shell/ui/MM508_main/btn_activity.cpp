/*
 * Creates the button and, on construction, binds its picture through entry 0 of kBoundMembers,
 * after the base class has done its own construction step.
 */
#include "shell/ui/MM508_main/btn_activity.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM508_main {

std::unique_ptr<btn_activity> btn_activity::CreateInstance() {
    return Toolkit::CreateAs<btn_activity>("MM508_main", "btn_activity");
}

void btn_activity::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    img = bind.ChildAt<Toolkit::Image>(0);
}

}  // namespace UI::MM508_main
