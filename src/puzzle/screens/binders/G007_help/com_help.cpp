/*
 * Creates the help window and binds only its title and its button.
 */
#include "puzzle/screens/binders/G007_help/com_help.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G007_help {

std::unique_ptr<com_help> com_help::CreateInstance() {
    return Toolkit::CreateAs<com_help>("G007_help", "com_help");
}

void com_help::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    title = bind.ChildAt<Toolkit::TextField>(0);
    // Row 1 of the table stands for child 19; the children between the two are not bound.
    btn_ok = bind.ChildAt<Toolkit::Button>(1);
}

}  // namespace UI::G007_help
