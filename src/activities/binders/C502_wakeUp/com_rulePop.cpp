/*
 * Creates the rules popup from its package and fills its member pointers when it is constructed.
 */
#include "activities/binders/C502_wakeUp/com_rulePop.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Group.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"

namespace UI::C502_wakeUp {

std::unique_ptr<com_rulePop> com_rulePop::CreateInstance() {
    return Toolkit::CreateAs<com_rulePop>("C502_wakeUp", "com_rulePop");
}

void com_rulePop::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The arguments are positions in kBoundMembers, not child indices: entry 0 is child 1.
    btn_close = bind.ChildAt<Toolkit::Button>(0);
    rtext_ruleContent = bind.ChildAt<Toolkit::RichTextField>(1);
    gpCom = bind.ChildAt<Toolkit::Group>(2);
}

}  // namespace UI::C502_wakeUp
