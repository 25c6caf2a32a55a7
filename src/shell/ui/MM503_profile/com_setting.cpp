/*
 * Creates the settings window and, on construction, binds its title, switches and close button
 * through kBoundMembers. The switches are fetched as btn_onOff, whose URL their table entries
 * carry, while btn_close is fetched as a plain toolkit button.
 */
#include "shell/ui/MM503_profile/com_setting.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM503_profile {

std::unique_ptr<com_setting> com_setting::CreateInstance() {
    return Toolkit::CreateAs<com_setting>("MM503_profile", "com_setting");
}

void com_setting::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    title = bind.ChildAt<Toolkit::TextField>(0);
    btn_offSfx = bind.ChildAt<UI::MM503_profile::btn_onOff>(1);
    btn_offBgm = bind.ChildAt<UI::MM503_profile::btn_onOff>(2);
    btn_offDrr = bind.ChildAt<UI::MM503_profile::btn_onOff>(3);
    btn_close = bind.ChildAt<Toolkit::Button>(4);
}

}  // namespace UI::MM503_profile
