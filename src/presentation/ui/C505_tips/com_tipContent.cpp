/*
 * Creates the tip body by package and component name, then fills its member pointers from the
 * kBoundMembers table once it is constructed.
 */
#include "presentation/ui/C505_tips/com_tipContent.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::C505_tips {

std::unique_ptr<com_tipContent> com_tipContent::CreateInstance() {
    return Toolkit::CreateAs<com_tipContent>("C505_tips", "com_tipContent");
}

void com_tipContent::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    iconCtrl = bind.ControllerAt(0);
    text_content = bind.ChildAt<Toolkit::TextField>(1);
    // The argument is the row in kBoundMembers: row 2 holds transition 0.
    tra_rise = bind.TransitionAt(2);
}

}  // namespace UI::C505_tips
