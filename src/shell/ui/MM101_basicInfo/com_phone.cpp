/*
 * Builds the phone-points counter and binds its two pictures, its value text and the graph that
 * marks where flights end.
 */
#include "shell/ui/MM101_basicInfo/com_phone.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM101_basicInfo {

std::unique_ptr<com_phone> com_phone::CreateInstance() {
    return Toolkit::CreateAs<com_phone>("MM101_basicInfo", "com_phone");
}

void com_phone::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Each requested type has to agree with the ChildKind at the same position in kBoundMembers.
    bg = bind.ChildAt<Toolkit::Image>(0);
    phone = bind.ChildAt<Toolkit::Image>(1);
    iphoneValue = bind.ChildAt<Toolkit::TextField>(2);
    endPos = bind.ChildAt<Toolkit::Graph>(3);
}

}  // namespace UI::MM101_basicInfo
