/*
 * Builds the brush component by package and item name, then fills its one panel pointer during
 * construction.
 */
#include "puzzle/screens/binders/G004_brushProp/com_brushProp.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::G004_brushProp {

std::unique_ptr<com_brushProp> com_brushProp::CreateInstance() {
    return Toolkit::CreateAs<com_brushProp>("G004_brushProp", "com_brushProp");
}

void com_brushProp::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The field hides the class of the same name here, hence the fully qualified type.
    com_brushPanel = bind.ChildAt<UI::G004_brushProp::com_brushPanel>(0);
}

}  // namespace UI::G004_brushProp
