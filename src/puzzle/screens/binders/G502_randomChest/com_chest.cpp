/*
 * Creates the chest component and resolves its controller, children and transitions into fields
 * that stay null until the construction hook has run.
 */
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::G502_randomChest {

std::unique_ptr<com_chest> com_chest::CreateInstance() {
    return Toolkit::CreateAs<com_chest>("G502_randomChest", "com_chest");
}

void com_chest::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_reward = bind.ControllerAt(0);
    // The arguments are positions in kBoundMembers, not indices within the component: entry 1 is
    // the title, whose own child index is 8.
    title = bind.ChildAt<Toolkit::TextField>(1);
    icon_chest = bind.ChildAt<Toolkit::Loader>(2);
    btn_get = bind.ChildAt<Toolkit::Button>(3);
    btn_giveUp = bind.ChildAt<Toolkit::Button>(4);
    text_coin = bind.ChildAt<Toolkit::TextField>(5);
    t1 = bind.TransitionAt(6);
    t2 = bind.TransitionAt(7);
}

}  // namespace UI::G502_randomChest
