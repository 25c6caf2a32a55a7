/*
 * Creates the settings window and ties its fields to the built children, one of which is the
 * package's own sound button rather than a plain toolkit one.
 */
#include "puzzle/screens/binders/G006_gameSetting/com_gameSetting.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G006_gameSetting {

std::unique_ptr<com_gameSetting> com_gameSetting::CreateInstance() {
    return Toolkit::CreateAs<com_gameSetting>("G006_gameSetting", "com_gameSetting");
}

void com_gameSetting::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_contiune = bind.ChildAt<Toolkit::Button>(0);
    btn_restart = bind.ChildAt<Toolkit::Button>(1);
    btn_help = bind.ChildAt<Toolkit::Button>(2);
    btn_exit = bind.ChildAt<Toolkit::Button>(3);
    btn_close = bind.ChildAt<Toolkit::Button>(4);
    // Inside the class, btn_sound means the field, so the type needs its namespace.
    btn_sound = bind.ChildAt<UI::G006_gameSetting::btn_sound>(5);
    title = bind.ChildAt<Toolkit::TextField>(6);
}

}  // namespace UI::G006_gameSetting
