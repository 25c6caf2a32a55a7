/*
 * Builds the title bar's root and binds its one child, which is itself a bound class with its own
 * construction hook.
 */
#include "shell/ui/MM101_basicInfo/com_basicInfo.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM101_basicInfo {

std::unique_ptr<com_basicInfo> com_basicInfo::CreateInstance() {
    return Toolkit::CreateAs<com_basicInfo>("MM101_basicInfo", "com_basicInfo");
}

void com_basicInfo::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The table entry carries com_propertyInfo's URL, matching the type asked for here.
    com_Info = bind.ChildAt<UI::MM101_basicInfo::com_propertyInfo>(0);
}

}  // namespace UI::MM101_basicInfo
