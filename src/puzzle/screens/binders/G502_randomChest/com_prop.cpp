/*
 * Creates the com_prop item and, when it is constructed, points its fields at the texts, buttons,
 * loader and transitions listed in kBoundMembers.
 */
#include "puzzle/screens/binders/G502_randomChest/com_prop.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::G502_randomChest {

std::unique_ptr<com_prop> com_prop::CreateInstance() {
    return Toolkit::CreateAs<com_prop>("G502_randomChest", "com_prop");
}

void com_prop::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    title = bind.ChildAt<Toolkit::TextField>(0);
    text_hint = bind.ChildAt<Toolkit::TextField>(1);
    btn_get = bind.ChildAt<Toolkit::Button>(2);
    btn_giveUp = bind.ChildAt<Toolkit::Button>(3);
    loader_prop = bind.ChildAt<Toolkit::Loader>(4);
    // The count runs on from the five child entries, so transitions 0 and 1 are entries 5 and 6;
    // an entry inserted earlier shifts both.
    tra_delayShow = bind.TransitionAt(5);
    t1 = bind.TransitionAt(6);
}

}  // namespace UI::G502_randomChest
