/*
 * Creates one wheel cell and resolves the controllers, images, icon loader and value text that
 * make up its look, using the header's table.
 */
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpinitem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_LouckSpinitem> com_LouckSpinitem::CreateInstance() {
    return Toolkit::CreateAs<com_LouckSpinitem>("MM510_ChristmasActivity", "com_LouckSpinitem");
}

void com_LouckSpinitem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The two controllers come first, at positions 0 and 1.
    rewardType = bind.ControllerAt(0);
    icon_type = bind.ControllerAt(1);
    // Children follow the controllers, so their position is the child index plus 2: rewardValue is
    // child 3 and is read from position 5.
    target = bind.ChildAt<Toolkit::Image>(2);
    bg = bind.ChildAt<Toolkit::Image>(3);
    imgType = bind.ChildAt<Toolkit::Loader>(4);
    rewardValue = bind.ChildAt<Toolkit::TextField>(5);
}

}  // namespace UI::MM510_ChristmasActivity
