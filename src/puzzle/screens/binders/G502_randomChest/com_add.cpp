/*
 * Creates the component and, on construction, resolves its text and its transition through one
 * shared member table.
 */
#include "puzzle/screens/binders/G502_randomChest/com_add.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::G502_randomChest {

std::unique_ptr<com_add> com_add::CreateInstance() {
    return Toolkit::CreateAs<com_add>("G502_randomChest", "com_add");
}

void com_add::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_add = bind.ChildAt<Toolkit::TextField>(0);
    // The argument counts table entries of both kinds, so the transition is 1 here although its
    // entry holds index 0.
    tra_up = bind.TransitionAt(1);
}

}  // namespace UI::G502_randomChest
