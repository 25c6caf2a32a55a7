/*
 * Creates the encouragement container and binds its one text field.
 */
#include "puzzle/screens/binders/G501_encourage/com_container.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G501_encourage {

std::unique_ptr<com_container> com_container::CreateInstance() {
    return Toolkit::CreateAs<com_container>("G501_encourage", "com_container");
}

void com_container::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Here row and child number are both 0; the argument is still the row.
    text_hint = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::G501_encourage
