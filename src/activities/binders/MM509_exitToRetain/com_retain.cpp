/*
 * Builds the popup's root component and, on construction, binds a controller and the two variants
 * it contains.
 */
#include "activities/binders/MM509_exitToRetain/com_retain.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM509_exitToRetain {

std::unique_ptr<com_retain> com_retain::CreateInstance() {
    return Toolkit::CreateAs<com_retain>("MM509_exitToRetain", "com_retain");
}

void com_retain::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The controller takes position 0 and the children follow at 1 and 2, as all kinds share one
    // table.
    cont_risk = bind.ControllerAt(0);
    com_without_risk = bind.ChildAt<UI::MM509_exitToRetain::com_without_risk>(1);
    com_have_risk = bind.ChildAt<UI::MM509_exitToRetain::com_have_risk>(2);
}

}  // namespace UI::MM509_exitToRetain
