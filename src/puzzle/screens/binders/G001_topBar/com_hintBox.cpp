/*
 * Builds the hint box and binds its title and content texts, which stay null until construction.
 */
#include "puzzle/screens/binders/G001_topBar/com_hintBox.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G001_topBar {

std::unique_ptr<com_hintBox> com_hintBox::CreateInstance() {
    return Toolkit::CreateAs<com_hintBox>("G001_topBar", "com_hintBox");
}

void com_hintBox::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions 0 and 1 in the table stand for children 1 and 2.
    text_title = bind.ChildAt<Toolkit::TextField>(0);
    text_content = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::G001_topBar
