/*
 * Builds the outer spin panel and, on construction, stores a typed pointer to the com_spin nested
 * in it.
 */
#include "activities/binders/MM504_spin/com_spinPanel.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM504_spin {

std::unique_ptr<com_spinPanel> com_spinPanel::CreateInstance() {
    return Toolkit::CreateAs<com_spinPanel>("MM504_spin", "com_spinPanel");
}

void com_spinPanel::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The full qualification picks the class; the bare name is this field.
    com_spin = bind.ChildAt<UI::MM504_spin::com_spin>(0);
}

}  // namespace UI::MM504_spin
