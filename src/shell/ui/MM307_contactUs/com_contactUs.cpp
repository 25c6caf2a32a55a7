/*
 * Builds the contact window and binds its frame, its close button and the buttons for the three
 * ways to get in touch.
 */
#include "shell/ui/MM307_contactUs/com_contactUs.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM307_contactUs {

std::unique_ptr<com_contactUs> com_contactUs::CreateInstance() {
    return Toolkit::CreateAs<com_contactUs>("MM307_contactUs", "com_contactUs");
}

void com_contactUs::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    com_windowBg = bind.ChildAt<Toolkit::Component>(0);
    btn_close = bind.ChildAt<Toolkit::Button>(1);
    // Entry 2 is child 5. A plain Button is requested because the package's btn_email class only
    // holds page constants.
    btn_email = bind.ChildAt<Toolkit::Button>(2);
    btn_line = bind.ChildAt<Toolkit::Button>(3);
    btn_whatsApp = bind.ChildAt<Toolkit::Button>(4);
}

}  // namespace UI::MM307_contactUs
