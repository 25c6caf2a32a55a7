/*
 * Creates the claim button and resolves its two controllers and its image through the header's
 * table after the base button's hook.
 */
#include "activities/binders/MM510_ChristmasActivity/btn_get.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<btn_get> btn_get::CreateInstance() {
    return Toolkit::CreateAs<btn_get>("MM510_ChristmasActivity", "btn_get");
}

void btn_get::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 holds controller 1, and position 1 holds controller 2.
    getState = bind.ControllerAt(0);
    isHasVideo = bind.ControllerAt(1);
    // Position 2 leads to child 1; controllers and children are counted separately, so both can
    // use index 1.
    ad = bind.ChildAt<Toolkit::Image>(2);
}

}  // namespace UI::MM510_ChristmasActivity
