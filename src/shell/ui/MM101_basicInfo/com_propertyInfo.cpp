/*
 * Builds the bar's content and binds its two controllers, two buttons and three counters, each
 * counter being a bound class of its own.
 */
#include "shell/ui/MM101_basicInfo/com_propertyInfo.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM101_basicInfo {

std::unique_ptr<com_propertyInfo> com_propertyInfo::CreateInstance() {
    return Toolkit::CreateAs<com_propertyInfo>("MM101_basicInfo", "com_propertyInfo");
}

void com_propertyInfo::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_uiStatus = bind.ControllerAt(0);
    ipone = bind.ControllerAt(1);
    // Positions run on across kinds: entry 2 follows the two controllers and describes child 0.
    btn_back = bind.ChildAt<Toolkit::Button>(2);
    btn_pause = bind.ChildAt<Toolkit::Button>(3);
    // The type is qualified because plain com_gpCard names the field inside this class.
    com_gpCard = bind.ChildAt<UI::MM101_basicInfo::com_gpCard>(4);
    com_coins = bind.ChildAt<UI::MM101_basicInfo::com_coins>(5);
    com_phone = bind.ChildAt<UI::MM101_basicInfo::com_phone>(6);
}

}  // namespace UI::MM101_basicInfo
