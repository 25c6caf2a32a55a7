/*
 * Creates the tip screen by name and binds its single child, the tip body, on construction.
 */
#include "presentation/ui/C505_tips/com_tips.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::C505_tips {

std::unique_ptr<com_tips> com_tips::CreateInstance() {
    return Toolkit::CreateAs<com_tips>("C505_tips", "com_tips");
}

void com_tips::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The member hides the class of the same name, so the type must be written in full.
    com_tipContent = bind.ChildAt<UI::C505_tips::com_tipContent>(0);
}

}  // namespace UI::C505_tips
