/*
 * Builds the brush palette and binds the list it contains.
 */
#include "puzzle/screens/binders/G004_brushProp/com_brushPanel.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::G004_brushProp {

std::unique_ptr<com_brushPanel> com_brushPanel::CreateInstance() {
    return Toolkit::CreateAs<com_brushPanel>("G004_brushProp", "com_brushPanel");
}

void com_brushPanel::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 of the table, which names child 1; the pointer is null before this.
    list_brush = bind.ChildAt<Toolkit::List>(0);
}

}  // namespace UI::G004_brushProp
