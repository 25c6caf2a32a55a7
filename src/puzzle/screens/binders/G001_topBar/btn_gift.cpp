/*
 * Builds the gift button and fills its member pointers from the bound-member table.
 */
#include "puzzle/screens/binders/G001_topBar/btn_gift.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::G001_topBar {

std::unique_ptr<btn_gift> btn_gift::CreateInstance() {
    return Toolkit::CreateAs<btn_gift>("G001_topBar", "btn_gift");
}

void btn_gift::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The argument is the position in kBoundMembers, not the number inside the entry: icon1 is
    // position 2 but child 1.
    taskFinishState = bind.ControllerAt(0);
    giftState = bind.ControllerAt(1);
    icon1 = bind.ChildAt<Toolkit::Loader>(2);
    icon2 = bind.ChildAt<Toolkit::Loader>(3);
    tra_gift = bind.TransitionAt(4);
}

}  // namespace UI::G001_topBar
