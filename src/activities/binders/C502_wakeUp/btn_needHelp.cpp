/*
 * Creates the help button from its package and, on construction, binds its caption through entry 0
 * of kBoundMembers, which stands for child 1 of the component.
 */
#include "activities/binders/C502_wakeUp/btn_needHelp.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"

namespace UI::C502_wakeUp {

std::unique_ptr<btn_needHelp> btn_needHelp::CreateInstance() {
    return Toolkit::CreateAs<btn_needHelp>("C502_wakeUp", "btn_needHelp");
}

void btn_needHelp::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    textNeedHelp = bind.ChildAt<Toolkit::RichTextField>(0);
}

}  // namespace UI::C502_wakeUp
